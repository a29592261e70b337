#pragma once

#include <optional>
#include <vector>

#include "game/views/base_view.h"

enum class ViewSlot {
    MainMenu = 0,
    CaseSelect = 1,
    Options = 2,
    Credits = 3,
    Gameplay = 4,
    Pause = 5,
    LevelComplete = 6,
    LevelStart = 7,
    DialogueBox = 8,
    ConfirmExit = 9,
    SecretFiles = 12,
};
DATA_ENUM(ViewSlot, MainMenu, CaseSelect, Options, Credits, Gameplay, Pause, LevelComplete, LevelStart, DialogueBox,
          ConfirmExit, SecretFiles)

enum class ViewMode {
    /// Becomes the only view on the stack.
    Main,
    /// Closes the view beneath, which stays on the stack.
    Normal,
    /// Leaves the view beneath open.
    Modal,
};
DATA_ENUM(ViewMode, Main, Normal, Modal)

/// Navigates between the screens: a stack of views with the main menu at its bottom.
class UISystem : public Singleton<UISystem> {
public:
    /// {"view": "OptionsView", "viewSlot": "Options", "viewMode": "Normal"}
    struct ViewData {
        Ref<BaseView> view;
        /// None for a view that its owner opens, and that is listed only to follow the interface size.
        std::optional<ViewSlot> viewSlot;
        ViewMode viewMode = ViewMode::Main;

        void Read(const Data& data);
    };

    void OpenView(ViewSlot slot);
    /// Over the top view, whatever the slot's mode, and keeping the focus away from that view.
    void OpenAsModal(ViewSlot slot);
    /// Closes the top view, and opens the one beneath again.
    void CloseView();
    /// Whether it is the top of the stack.
    bool IsViewOpen(ViewSlot slot) const;
    /// Whether it is open, wherever it is.
    bool IsViewActive(ViewSlot slot) const;

    /// Stores an interface size (0 small, 1 medium, 2 large) and applies it to every listed view.
    void OnInterfaceScaleChanged(int index);
    void SetUiSmall() { OnInterfaceScaleChanged(0); }
    void SetUiMedium() { OnInterfaceScaleChanged(1); }
    void SetUiLarge() { OnInterfaceScaleChanged(2); }

    void Read(const Data& data) override;

protected:
    void Awake() override;
    void Start() override;

private:
    void Initialize();
    ViewData GetView(ViewSlot slot) const;
    Ref<BaseView> Top() const;
    bool IsOnTop(const BaseView* view) const;
    Task<> OpenMainViewRoutine(Ref<BaseView> view);
    void ApplyFontScaleToDocumentRoot(int index);
    /// The panels that hold the views, each once.
    std::vector<Element*> ViewHosts() const;

    std::vector<ViewData> viewData;
    /// The top is last.
    std::vector<Ref<BaseView>> _views;
};
