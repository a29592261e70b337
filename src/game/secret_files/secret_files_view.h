#pragma once

#include <functional>
#include <optional>

#include "engine/ui/controls/text_field.h"
#include "game/secret_files/code_result_window.h"
#include "game/secret_files/secret_files_dialogs.h"
#include "game/secret_files/secret_files_gallery.h"
#include "game/views/base_view.h"

/// The secret-files screen: the gallery, the code field and the result. It judges nothing itself.
/// Authored: "collectionItemTemplate", "collectionItemsPerRow".
class SecretFilesView : public BaseView {
public:
    /// Half a second after Play.
    Event<> OnPlayLevel;
    Event<std::string> OnValidateCode;
    /// It has gone back to the main menu.
    Event<> OnClose;

    void OpenView() override;
    /// Fades it out, and calls `onClose` half a second later. It stays open until the next OpenView revives it.
    Task<> HideView(std::function<void()> onClose);

    void SetCollectionItems(const SecretFilesCollection& collection) { gallery->SetCollectionItems(collection); }
    /// These three ignore a key that no tile has.
    void LockSecretFile(const std::string& key);
    void UnlockSecretFile(const std::string& key, bool animate);
    void CompleteSecretFile(const std::string& key, bool delayed);
    void UpdateSecretFilesCounter(int completedCount, int totalCount);
    /// The hint that gives the first code away.
    void SetSecondaryBottomLabelVisible(bool visible) { _firstCode->SetDisplayed(visible); }
    /// An empty `result` leaves the verdict as it was.
    void ShowCodeResult(const LocalizedString& result, const LocalizedString& caseName, int difficulty, bool isValid);

    void Read(const Data& data) override;

protected:
    void Awake() override;
    void OnApplicationFocus(bool focused) override;

private:
    void BleedIntoSafeArea();
    void RegisterElementCallbacks();
    Task<> ListenAfterOpening();
    void RegisterInputCallbacks();
    void RemoveInputCallbacks();
    void UpdateInputSchemeVisuals(bool isGamepad);
    void FocusCurrent();

    void OnInputChanged(bool isGamepad);
    void OnSubmit();
    void OnCancel();
    void OnGalleryShortcut();
    void OnInputShortcut();
    void OnInfoShortcut();
    void OnNavigationMove(NavigationMoveEvent& event);

    void OnCodeChanged();
    void OnConfirmButtonClicked();
    void OnPasteButtonClicked();
    void OnPlayButtonClicked();
    void OpenInfo();
    Task<> Close();

    UiTemplate _collectionItemTemplate;
    int _collectionItemsPerRow = 4;
    Ref<Element> _closeBtn;
    Ref<Element> _closeBtnHitArea;
    Ref<Element> _firstCode;
    Ref<TextField> _codeInput;
    Ref<Element> _confirmBtn;
    Ref<Element> _infoGlyphContainer;
    Ref<Label> _secretFilesCounter;
    std::optional<SecretFilesGallery> gallery;
    std::optional<CodeResultWindow> resultWindow;
    std::optional<SecretFilesDialogs> dialogs;
    Task<> opening;
    bool _isClosing = false;
};
