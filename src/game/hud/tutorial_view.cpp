/*
 * Puts a pointing hand and a line of text on the screen and makes the hand pulse as if clicking. A
 * Show method places the hand, usually with a class of its own, and then Begin shows it, starts
 * the pulse and binds the text. End undoes this for the class it is given, so a Hide method must
 * name the class that its Show method added. Targets in the world and the paging button are
 * followed in LateUpdate.
 */
#include "game/hud/tutorial_view.h"

#include "engine/core/application.h"
#include "engine/scene/camera.h"
#include "engine/scene/component_registry.h"
#include "game/views/vector3_extensions.h"

REGISTER_COMPONENT(TutorialView);

void TutorialView::Read(const Data& data) {
    BaseView::Read(data);
    data.Read("cluePagingHandOffset", cluePagingHandOffset);
    data.Read("cluePagingLabelOffset", cluePagingLabelOffset);
}

void TutorialView::Awake() {
    BaseView::Awake();
    dragTutorial = _root->Find("DragTutorial");
    dragHand = _root->Find("DragHand");
    tutorialLabel = _root->Find<Label>("TutorialLabel");
    tutorialLabelWrapper = tutorialLabel->Parent();
}

void TutorialView::LateUpdate() {
    if (cluePagingAnchor) TryPositionHandOver(cluePagingAnchor);
    if (worldTarget) PlaceHandOver(*worldTarget);
}

void TutorialView::Show() {
    dragTutorial->RemoveClass("closed");
}

void TutorialView::Hide() {
    dragTutorial->AddClass("closed");
}

void TutorialView::ShowInteractionTutorial(Vec3 worldPosition) {
    dragHand->AddClass("witness");
    PlaceHandOver(worldPosition);
    Begin("tutorial.interaction", ClickingTutorialRoutine());
}

void TutorialView::ShowClueTutorial(Vec3 worldPosition) {
    PlaceHandAndTextOver(worldPosition);
    Begin("tutorial.clue", DoubleClickTutorialRoutine());
}

void TutorialView::ShowHiddenObjectTutorial(Vec3 worldPosition) {
    dragHand->AddClass("hidden-object");
    PlaceHandAndTextOver(worldPosition);
    Begin("tutorial.hidden_object", ClickingTutorialRoutine());
}

void TutorialView::ShowStickerTutorial(Vec3 worldPosition) {
    dragHand->AddClass("sticker");
    PlaceHandAndTextOver(worldPosition);
    Begin("tutorial.sticker", ClickingTutorialRoutine());
}

void TutorialView::ShowConfirmationTutorial() {
    dragHand->AddClass("confirm-table");
    // End leaves an earlier tutorial's Left and Bottom on the hand, and they would hold it there
    // instead of where the class puts it.
    ClearHandPlacement();
    Begin("tutorial.confirmation", ClickingTutorialRoutine());
}

void TutorialView::ShowTableTutorial() {
    dragHand->AddClass("open-tab");
    ClearHandPlacement();
    Begin("tutorial.table", ClickingTutorialRoutine());
}

void TutorialView::ShowCluePagingTutorial(Ref<Element> anchor) {
    if (!anchor || !TryPositionHandOver(anchor)) return;
    cluePagingAnchor = anchor;
    dragHand->AddClass("clue-paging");
    Begin("tutorial.clue_paging", ClickingTutorialRoutine());
}

void TutorialView::HideTableTutorial() {
    if (tutorialRoutine.IsRunning()) End("open-tab");
}

void TutorialView::HideCluePagingTutorial() {
    End("clue-paging");
    ClearHandPlacement();
    // Only clue paging moves the label's wrapper; left as it is, the next tutorial's text would
    // inherit this place.
    tutorialLabelWrapper->ClearStyle(Style::Top);
    tutorialLabelWrapper->ClearStyle(Style::Left);
    cluePagingAnchor = nullptr;
}

void TutorialView::Begin(const char* textKey, Task<> pulse) {
    Show();
    tutorialRoutine = std::move(pulse);
    tutorialLabel->Bind({"MainStrings", textKey});
}

void TutorialView::End(std::string_view handClass) {
    // The pulse may stop in mid press, with the clicking class still on, hence its removal below.
    std::exchange(tutorialRoutine, {}).Stop();
    worldTarget.reset();
    Hide();
    dragHand->RemoveClass(handClass);
    dragHand->RemoveClass("clicking");
    tutorialLabel->RemoveClass("tutorial-text-right");
}

void TutorialView::PlaceHand(Vec2 fromBottomLeft) {
    dragHand->SetStyle(Style::Left, Px(fromBottomLeft.x));
    dragHand->SetStyle(Style::Bottom, Px(fromBottomLeft.y));
}

void TutorialView::PlaceHandOver(Vec3 worldPosition) {
    worldTarget = worldPosition;
    const Vec2 screen = Camera::Main()->WorldToScreen(worldPosition);
    PlaceHand(
        Vec2(Vector3Extensions::ToScreenSpace({screen.x, screen.y - TUTORIAL_OFFSET, 0}, *_document->GetPanel())));
}

void TutorialView::PlaceHandAndTextOver(Vec3 worldPosition) {
    PlaceHandOver(worldPosition);
    // On a screen 1920 wide, a target at 1200 lies past the middle at 960 and sets the class; one
    // at 700 removes it. LateUpdate repeats only PlaceHandOver, so the side is chosen when the
    // tutorial starts.
    tutorialLabel->SetClass("tutorial-text-right",
                            Camera::Main()->WorldToScreen(worldPosition).x > Screen::Size().x / 2);
}

void TutorialView::ClearHandPlacement() {
    worldTarget.reset();
    dragHand->ClearStyle(Style::Left);
    dragHand->ClearStyle(Style::Bottom);
}

bool TutorialView::TryPositionHandOver(Ref<Element> anchor) {
    const Ref<Panel> anchorPanel = anchor->GetPanel();
    if (!anchorPanel) return false;

    const Vec2 screen = anchorPanel->PanelToScreen(anchor->WorldBound().Center());
    // The anchor's panel may have another scale, so its centre goes through screen pixels: 800
    // pixels at 2 per point become 400 here, before the offset.
    PlaceHand(screen / _document->GetPanel()->PixelsPerPoint() + cluePagingHandOffset);
    PositionLabelAboveHand();
    return true;
}

void TutorialView::PositionLabelAboveHand() {
    const float width = tutorialLabel->Layout().Width;
    // The width is 0 until the label has been laid out; LateUpdate comes back each frame and sets
    // Left then. A width of 200 and an offset of 0 give -200.
    if (width > 0) tutorialLabelWrapper->SetStyle(Style::Left, Px(cluePagingLabelOffset.x - width));
    tutorialLabelWrapper->SetStyle(Style::Top, Px(cluePagingLabelOffset.y));
}

Task<> TutorialView::ClickingTutorialRoutine() {
    co_await Seconds(0.5f);
    while (true) co_await Press(0.5f, 0.5f);
}

Task<> TutorialView::DoubleClickTutorialRoutine() {
    co_await Seconds(0.5f);
    // Down 0.2, up 0.2, down 0.2, up 0.5: the longer rest parts one double click from the next, in
    // a round of 1.1 seconds.
    while (true) {
        co_await Press(0.2f, 0.2f);
        co_await Press(0.2f, 0.5f);
    }
}

Task<> TutorialView::Press(float down, float up) {
    dragHand->AddClass("clicking");
    co_await Seconds(down);
    dragHand->RemoveClass("clicking");
    co_await Seconds(up);
}
