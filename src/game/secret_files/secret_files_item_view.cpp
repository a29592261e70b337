/*
 * Shows one secret file as a tile that is locked, unlocked or complete. The setters keep that
 * state in the container's classes, and Choose reads it back, so clicking or submitting a locked
 * tile does nothing. The display name is attached to the container as user data in the two open
 * states and taken away in the locked one.
 */
#include "game/secret_files/secret_files_item_view.h"

#include "engine/ui/element_tweens.h"

SecretFilesItemView::SecretFilesItemView(ScrollView& gallery, const UiTemplate& itemTemplate,
                                         Asset<SecretFileModel> file, int numberWidth)
    : instance(itemTemplate.Instantiate(gallery.ContentContainer())),
      container(instance->Find("SecretFileItem")),
      caseImage(instance->Find("SecretFileItemImage")),
      entry(std::move(file)) {
    // The tile has already been instantiated in the content container, so it counts itself: the
    // seventh tile gets 7, shown as "#07" at a width of 2.
    const std::size_t number = gallery.ContentContainer().Children().size();
    instance->Find<Label>("SecretFileItemId")->SetText(fmt::format("#{:0{}}", number, numberWidth));
    container->SetFocusable(true);
    container->On<ClickEvent>().Add(this, &SecretFilesItemView::Choose);
    container->On<NavigationSubmitEvent>().Add(this, [this](UiEvent& event) {
        event.StopPropagation();
        Choose();
    });
}

std::optional<float> SecretFilesItemView::Top() const {
    // None before the first layout, which makes the gallery fall back on its configured number of
    // columns.
    return instance->HasLayout() ? std::optional(instance->Layout().Y) : std::nullopt;
}

void SecretFilesItemView::Choose() {
    if (IsComplete() || container->HasClass("unlocked")) OnSecretFileSelected(entry);
}

void SecretFilesItemView::SetLocked() {
    container->RemoveClass("unlocked");
    container->RemoveClass("complete");
    container->UserData.reset();
    // Undoes the icon that SetComplete put there, so a tile that is locked again does not give its
    // puzzle away.
    caseImage->ClearStyle(Style::BackgroundImage);
}

void SecretFilesItemView::SetUnlocked() {
    container->AddClass("unlocked");
    container->UserData = entry->DisplayName();
}

void SecretFilesItemView::SetComplete(bool delayed) {
    if (delayed) {
        // Returns at once, and the tile keeps its present look until CompleteLater calls back with
        // false, which takes the direct path below.
        CompleteLater();
        return;
    }
    container->RemoveClass("unlocked");
    container->AddClass("complete");
    container->UserData = entry->DisplayName();
    caseImage->SetBackgroundImage(entry->icon);
}

Task<> SecretFilesItemView::CompleteLater() {
    co_await RealSeconds(0.7f);
    SetComplete(false);
    PlayCompleteAnimation();
}

void SecretFilesItemView::Pop() {
    // The callbacks hold the tile itself and not this view, and the sequence is linked to the tile
    // too.
    const Ref<Element> tile = container;
    Sequence()
        .Append(ScaleTo(tile, 1.15f, 0.4f, Ease::OutBack))
        .Append(ScaleTo(tile, 1.0f, 0.1f, Ease::InBack))
        .AppendCallback([tile] { tile->ClearStyle(Style::Scale); })
        .SetLink(tile);

    // Only the z part of the shaken angles is used, so the tile tilts in its own plane. The shake
    // is not appended to the sequence and so runs alongside the growing.
    const auto turn = [tile](Vec3 angles) { tile->SetRotation(angles.z); };
    Tween::Shake(
        tile, [] {}, turn, 0.4f, Vec3(7), 15, 90, Ease::InOutQuart);
}
