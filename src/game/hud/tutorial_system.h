#pragma once

#include "engine/scene/component.h"
#include "engine/tween/tween.h"

class Element;
class GameplayView;
class PauseView;
class TutorialView;

enum class TutorialType { None, Interaction, Clue, Confirmation, Table, HiddenObject, Sticker, CluePaging };

/// Knows which of the first-steps tutorials is active, and keeps its hand out of the way of the pause menu and
/// the table. Authored: "tutorialView", "pauseView", "gameplayView".
class TutorialSystem : public Singleton<TutorialSystem> {
public:
    /// Both end the active tutorial first.
    void ShowTutorial(TutorialType tutorialType, Vec3 worldPosition = {0, 0, 0});
    void ShowCluePagingTutorial(Ref<Element> nextButton);
    void HideTutorial();
    /// Only if that is the active one.
    void HideTutorial(TutorialType tutorialType);

    void OnAnyInteractionStart() { HideTutorial(); }
    /// Points at the first thing to touch, the first time ever.
    void OnTutorialInteractionReport(Vec3 worldPosition);

    void Read(const Data& data) override;

protected:
    void Start() override;

private:
    void OnPause();
    void OnResume();
    void OnShowTable();
    void OnCloseTable();
    void ShowOnceTheTableRests();

    Ref<TutorialView> tutorialView;
    Ref<PauseView> pauseView;
    Ref<GameplayView> gameplayView;
    TutorialType activeTutorialType = TutorialType::None;
    Tween pendingShow;
};
