#pragma once

#include <optional>

#include "engine/ui/label.h"
#include "game/views/base_view.h"

/// The pointing hand and its instruction, above the level and its interface.
/// Authored: "cluePagingHandOffset", "cluePagingLabelOffset".
class TutorialView : public BaseView {
public:
    /// In screen pixels: how far below its target the hand points.
    static constexpr float TUTORIAL_OFFSET = 10;

    /// These two leave the hand's place, text and pulse as they are.
    void Show();
    void Hide();

    void ShowInteractionTutorial(Vec3 worldPosition);
    void ShowClueTutorial(Vec3 worldPosition);
    void ShowHiddenObjectTutorial(Vec3 worldPosition);
    void ShowStickerTutorial(Vec3 worldPosition);
    void ShowConfirmationTutorial();
    void ShowTableTutorial();
    /// The hand follows `anchor`, an element of any document.
    void ShowCluePagingTutorial(Ref<Element> anchor);

    void HideInteractionTutorial() { End("witness"); }
    void HideClueTutorial() { End(); }
    void HideHiddenObjectTutorial() { End("hidden-object"); }
    void HideStickerTutorial() { End("sticker"); }
    void HideConfirmationTutorial() { End("confirm-table"); }
    void HideTableTutorial();
    void HideCluePagingTutorial();

    void Read(const Data& data) override;

protected:
    void Awake() override;
    void LateUpdate() override;

private:
    void Begin(const char* textKey, Task<> pulse);
    void End(std::string_view handClass = {});

    void PlaceHand(Vec2 fromBottomLeft);
    void PlaceHandOver(Vec3 worldPosition);
    /// Also keeps the text on the side that has the room.
    void PlaceHandAndTextOver(Vec3 worldPosition);
    void ClearHandPlacement();
    bool TryPositionHandOver(Ref<Element> anchor);
    void PositionLabelAboveHand();

    Task<> ClickingTutorialRoutine();
    Task<> DoubleClickTutorialRoutine();
    Task<> Press(float down, float up);

    Vec2 cluePagingHandOffset{0, 0};
    Vec2 cluePagingLabelOffset{0, -150};
    Ref<Element> dragTutorial;
    Ref<Element> dragHand;
    Ref<Label> tutorialLabel;
    Ref<Element> tutorialLabelWrapper;
    Task<> tutorialRoutine;
    Ref<Element> cluePagingAnchor;
    /// Followed every frame, because the camera moves.
    std::optional<Vec3> worldTarget;
};
