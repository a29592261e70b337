/*
 * Runs a dialog from showing to its answer. Submit and cancel events reach the manipulator, which
 * passes them on to the dialog's OnConfirm or OnCancel; clicks on wired buttons go there directly.
 * Both end in Close, which hides the root, lets the focus go and runs the callback. While the root
 * is focused, a blur handler takes the focus back, so that handler has to be removed before any
 * intended blur.
 */
#include "game/views/base_modal.h"

#include "engine/core/clock.h"
#include "game/sound/audio_bindings.h"

void ModalWindowManipulator::Attach(Element&) {
    _target->On<FocusInEvent>().Add(this, &ModalWindowManipulator::OnFocusIn);
    _target->On<NavigationSubmitEvent>().Add(this, [this](UiEvent& event) { Answer(event, OnConfirm); });
    _target->On<NavigationCancelEvent>().Add(this, [this](UiEvent& event) { Answer(event, OnCancel); });
}

void ModalWindowManipulator::ReleaseFocus() {
    // Removed before the blur, or Refocus would answer that very blur by taking the focus back.
    _target->On<BlurEvent>().Remove(this, &ModalWindowManipulator::Refocus);
    _target->Blur();
}

void ModalWindowManipulator::OnFocusIn() {
    _target->On<BlurEvent>().Add(this, &ModalWindowManipulator::Refocus);
    OnModalWindowOpened();
}

void ModalWindowManipulator::Refocus() {
    _target->Focus();
}

void ModalWindowManipulator::Answer(UiEvent& event, const Event<>& answer) {
    // Submit and cancel count only while the target has the focus, so an event that arrives after
    // the release gives no second answer.
    if (!_target->HasFocus()) return;
    event.StopPropagation();
    ReleaseFocus();
    answer();
}

BaseModal::BaseModal(Ref<Element> root, Callback onConfirm, Callback onCancel)
    : _root(root),
      _modalWindowManipulator(root->AddManipulator<ModalWindowManipulator>(root)),
      _onConfirm(std::move(onConfirm)),
      _onCancel(std::move(onCancel)) {
    _root->SetFocusable(true);
    // These point at virtual methods, so a subclass's override is the one that runs.
    _modalWindowManipulator->OnConfirm.Add(this, &BaseModal::OnConfirm);
    _modalWindowManipulator->OnCancel.Add(this, &BaseModal::OnCancel);
}

BaseModal::~BaseModal() {
    if (Element* root = _root) root->RemoveManipulator(_modalWindowManipulator);
}

Task<> BaseModal::Show() {
    _root->RemoveClass(visibilityClassName);
    co_await FocusRoutine();
}

void BaseModal::WireButtons(Ref<Element> okButton, Ref<Element> cancelButton) {
    const auto wire = [this](Element& button, void (BaseModal::*answer)()) {
        button.On<ClickEvent>().Add(this, answer);
        button.On<PointerEnterEvent>().Add(this, &BaseModal::OnButtonHover);
    };
    _okButton = okButton;
    _cancelButton = cancelButton;
    if (_okButton) wire(*_okButton, &BaseModal::OnConfirm);
    if (_cancelButton) wire(*_cancelButton, &BaseModal::OnCancel);
}

Task<> BaseModal::FocusRoutine() {
    co_await NextFrame();
    // The dialog may have been answered during the frame of waiting; a closed one must not take
    // the focus.
    if (IsOpen()) _root->Focus();
}

void BaseModal::OnConfirm() {
    Close(_onConfirm);
}

void BaseModal::OnCancel() {
    Close(_onCancel);
}

void BaseModal::OnButtonHover(PointerEnterEvent&) {
    PlaySound(AudioBindings::UI::hoverEvent());
}

bool BaseModal::IsOpen() const {
    // The class means hidden, so its absence means open.
    return !_root->HasClass(visibilityClassName);
}

bool BaseModal::JustClosed() const {
    return _closedFrame == Time::Frame();
}

void BaseModal::Close(Callback then) {
    ModalWindowManipulator::NotifyModalClosed();
    _closedFrame = Time::Frame();
    _root->AddClass(visibilityClassName);
    // A dialog that was answered by a click would hold the focus, and could be answered again, while it fades.
    _modalWindowManipulator->ReleaseFocus();
    // Comes last, when the dialog already counts as closed, so the callback may open another.
    // `then` is this call's own copy, and no member is touched after it.
    if (then) then();
}
