#pragma once

#include <optional>
#include <vector>

#include "engine/ui/ui_document.h"
#include "game/menus/case_progress.h"
#include "game/puzzle/case_model.h"

/// The case select's sliding row of level photographs, with its two arrows.
class LevelStrip : public Tracked {
public:
    /// The selected level was clicked again, and its pressed animation has ended.
    Event<> OnStart;
    /// With the level's display name.
    Event<const LocalizedString&> OnSelected;

    /// `startPosition` is where the selected item's left edge is slid to.
    LevelStrip(Element& root, UiTemplate itemTemplate, float startPosition);

    /// The new items hear the player at once. A level that could not be read is shown as such.
    void Build(const CaseModel& caseModel, const CaseProgress& progress);
    void RefreshCats(const CaseProgress& progress);
    void Listen();
    void StopListening();

    int Count() const { return static_cast<int>(levelItems.size()); }
    int Current() const { return currentLevelIndex; }
    /// Selects without showing it yet, for items that are not laid out.
    void SetCurrent(int level) { currentLevelIndex = level; }
    void Select(int level, bool silent);
    void FocusCurrent();

    bool IsLocked(int level) const { return levelItems.at(level)->HasClass("locked"); }
    bool IsComplete(int level) const { return levelItems.at(level)->HasClass("complete"); }
    bool IsReadable(int level) const { return !levelItems.at(level)->HasClass("unreadable"); }
    void Unlock(int level);
    void MarkComplete(int level);

private:
    /// `level` is none when it could not be read.
    void AddItem(const LevelModel* level, const CaseProgress& progress);
    /// What opens a level while it is locked. The items before it are built.
    std::optional<LocalizedString> UnlockHint(int level) const;
    void UpdateLevelSelectButtons();
    /// One pip a level, as the items are: the strip shows only some of them at once.
    void UpdatePips();
    void Browse(int level);
    void OnItemClick(ClickEvent& event);
    void OnItemMove(NavigationMoveEvent& event);
    void PlayHover();

    const UiTemplate levelItemTemplate;
    const float levelSelectStartPosition;
    const Ref<Element> container;
    const Ref<Element> previousButton;
    const Ref<Element> nextButton;
    const Ref<Element> pips;
    std::vector<Ref<Element>> levelItems;
    std::vector<LocalizedString> levelDisplayNames;
    int currentLevelIndex = 0;
};
