#pragma once

#include "engine/ui/controls/scroll_view.h"
#include "engine/ui/label.h"
#include "engine/ui/ui_document.h"
#include "game/secret_files/secret_file_model.h"

/// One numbered tile of the gallery: locked, unlocked or complete.
class SecretFilesItemView : public Tracked {
public:
    /// A tile that is not locked has been clicked or submitted.
    static inline Event<Asset<SecretFileModel>> OnSecretFileSelected;

    /// Adds itself to the gallery, with the next number, padded to `numberWidth` digits.
    SecretFilesItemView(ScrollView& gallery, const UiTemplate& itemTemplate, Asset<SecretFileModel> file,
                        int numberWidth);

    Element& Container() const { return *container; }
    /// Within the gallery, whatever animation the tile is playing. None before its first layout.
    std::optional<float> Top() const;
    bool IsComplete() const { return container->HasClass("complete"); }

    void SetLocked();
    void SetUnlocked();
    /// A delayed completion comes with its animation, once the screen is there to show it.
    void SetComplete(bool delayed);
    void PlayUnlockAnimation() { Pop(); }
    void PlayCompleteAnimation() { Pop(); }

private:
    void Choose();
    Task<> CompleteLater();
    void Pop();

    Ref<Element> instance;
    Ref<Element> container;
    Ref<Element> caseImage;
    Asset<SecretFileModel> entry;
};
