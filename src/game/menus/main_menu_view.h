#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/tween/tween.h"
#include "engine/ui/label.h"
#include "game/menus/transition_watch.h"
#include "game/views/base_view.h"

class ConfirmExitView;

/// The first screen, and the bottom of the view stack. Creating it starts the menu music.
class MainMenuView : public BaseView {
public:
    /// Both are raised once the menu has faded out; for play it has also closed itself.
    Event<> OnPlay;
    Event<> OnSecretFiles;

    /// Set just before the secret files return to the menu; the next opening clears it.
    static inline bool FromSecretFiles = false;

    void OpenView() override;
    /// Calls `onHidden` when the menu has faded out.
    void HideView(std::function<void()> onHidden);
    static std::string GetGameVersion();

    void Read(const Data& data) override;

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    /// Answers the entry's button, or none when the document lacks it.
    Ref<Element> AddEntry(std::string_view name, std::string textKey, std::function<void()> action);
    void ScaleEntry(Element* button, float scale);
    void HideAndOpen(std::function<void()> open);
    bool IsInactive() const;

    Task<> FirstOpening();
    Task<> OpenRoutine();
    void PrepareEntrance();
    Tween PlayEntrance();
    void OnEntryArrived(Element& button);

    void OnBack();
    void AskToQuit();

    Ref<ConfirmExitView> _confirmExitView;
    Ref<Element> mainMenuContainer;
    Ref<Element> logoElement;
    std::vector<Ref<Element>> backgroundLayers;
    std::vector<Ref<Element>> menuButtons;
    std::map<const Element*, Tween> buttonHoverTweens;
    Tween _entranceSequence;
    Ref<Element> _playButton;
    Ref<Label> _gameVersion;
    TransitionWatch _hideTransition;
};
