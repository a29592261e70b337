#pragma once

#include <vector>

#include "engine/core/task.h"
#include "engine/ui/element.h"

class LevelModel;

/// One suspect's photograph. A locked one does not show who it is.
class SuspectPortrait {
public:
    explicit SuspectPortrait(Ref<Element> root) : root(root), portrait(root->Find("PolaroidImg")) {}

    bool IsActive() const { return root->IsDisplayed(); }
    bool IsUnlocked() const { return !root->HasClass("locked"); }
    void Show() { root->SetDisplayed(true); }
    void Hide() { root->SetDisplayed(false); }
    void Lock() { root->AddClass("locked"); }
    void Unlock() { root->RemoveClass("locked"); }
    void SetCharacter(const Sprite& sprite, bool isUnlocked);

private:
    Ref<Element> root;
    Ref<Element> portrait;
};

/// The photographs over the table's columns.
class SuspectLineup : public Tracked {
public:
    explicit SuspectLineup(Ref<Element> root);

    void LoadPortraits(const LevelModel& level);
    void UpdatePolaroidNames(const LevelModel& level);
    /// Unlocks the photographs one by one.
    Task<> Reveal();

private:
    Ref<Element> root;
    std::vector<SuspectPortrait> suspectPortraits;
};
