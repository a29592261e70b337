#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "engine/core/task.h"
#include "engine/ui/element.h"

/// Keeps the focus on a dialog's root, and turns submit and cancel into the dialog's two answers.
class ModalWindowManipulator : public Manipulator {
public:
    explicit ModalWindowManipulator(Ref<Element> target) : _target(target) {}

    Event<> OnConfirm;
    Event<> OnCancel;
    static inline Event<> OnModalWindowOpened;
    static inline Event<> OnModalWindowClosed;
    static void NotifyModalClosed() { OnModalWindowClosed(); }

    /// Lets the focus go, until the target is focused again.
    void ReleaseFocus();

protected:
    void Attach(Element& target) override;

private:
    void OnFocusIn();
    void Refocus();
    void Answer(UiEvent& event, const Event<>& answer);

    Ref<Element> _target;
};

/// A dialog within a view's document. It holds the focus while open, and ends with confirm or cancel.
/// The document gives its root the visibility class; subclasses find and wire the buttons.
class BaseModal : public Tracked {
public:
    using Callback = std::function<void()>;

    /// Either callback may be empty.
    BaseModal(Ref<Element> root, Callback onConfirm, Callback onCancel);
    ~BaseModal() override;

    /// Ends a frame later, once the root has the focus.
    virtual Task<> Show();
    virtual void OnConfirm();
    virtual void OnCancel();
    virtual void OnButtonHover(PointerEnterEvent& event);

    bool IsOpen() const;
    /// During the frame in which it was answered, so that a view can ignore the same press.
    bool JustClosed() const;

protected:
    /// Makes a click on either its answer. Either may be missing.
    void WireButtons(Ref<Element> okButton, Ref<Element> cancelButton = nullptr);
    Task<> FocusRoutine();

    Ref<Element> _root;
    Ref<ModalWindowManipulator> _modalWindowManipulator;
    Ref<Element> _okButton;
    Ref<Element> _cancelButton;
    Callback _onConfirm;
    Callback _onCancel;
    std::string visibilityClassName = "closed";

private:
    void Close(Callback then);

    std::int64_t _closedFrame = -1;
};
