/*
 * Builds one item and one pip for each level of a case and keeps each level's state in style
 * classes on its item. Locked, complete, readable and selected are read back from those classes,
 * and the pips are copies of them. Arrows, clicks and navigation moves pass through Browse, which
 * refuses locked levels, and then Select, which slides the row, moves the focus and raises
 * OnSelected. Clicking the open level that is already selected raises OnStart instead. Build must
 * run before a level is selected, and an index means the same level in the items, the names and
 * the pips.
 */
#include "game/menus/level_strip.h"

#include "engine/ui/element_tweens.h"
#include "engine/ui/label.h"
#include "game/sound/audio_bindings.h"

LevelStrip::LevelStrip(Element& root, UiTemplate itemTemplate, float startPosition)
    : levelItemTemplate(std::move(itemTemplate)),
      levelSelectStartPosition(startPosition),
      container(root.Find("LevelsContainer")),
      previousButton(root.Find("LevelSelectPrevious")),
      nextButton(root.Find("LevelSelectNext")),
      pips(root.Find("LevelPips")) {
    previousButton->On<ClickEvent>().Add(this, [this] { Browse(currentLevelIndex - 1); });
    nextButton->On<ClickEvent>().Add(this, [this] { Browse(currentLevelIndex + 1); });
    for (Element* arrow : {previousButton, nextButton})
        arrow->On<PointerEnterEvent>().Add(this, &LevelStrip::PlayHover);
}

// Both vectors are emptied first because AddItem takes the current count as the new item's index.
// The current index is left alone, so the caller chooses the selection afterwards with SetCurrent
// or Select.
void LevelStrip::Build(const CaseModel& caseModel, const CaseProgress& progress) {
    container->Clear();
    pips->Clear();
    levelItems.clear();
    levelDisplayNames.clear();
    for (const Asset<LevelModel>& level : caseModel.levels) AddItem(level.get(), progress);
    // A case without levels has no front or back to mark. With a single level, the same item gets
    // both classes.
    if (!levelItems.empty()) {
        levelItems.front()->AddClass("first");
        levelItems.back()->AddClass("last");
    }
    // The pips must exist before UpdatePips, which looks one up for every item and throws if it is
    // missing.
    for (int i = 0; i < Count(); ++i) pips->Add("strip__pip");
    UpdatePips();
    RefreshCats(progress);
    Listen();
}

void LevelStrip::AddItem(const LevelModel* level, const CaseProgress& progress) {
    const int index = Count();
    const Ref<Element> item = levelItemTemplate.Instantiate(*container);
    item->SetName(fmt::format("Level_{}", index));
    item->SetFocusable(progress.IsOpen(index));
    item->SetClass("locked", !progress.IsOpen(index));
    item->SetClass("complete", progress.IsComplete(index));
    item->SetClass("unreadable", !level);
    item->UserData = index;
    item->TabIndex = index;
    item->SetPickable(true);

    // A level that could not be read has no name or pictures of its own.
    const LocalizedString name =
        level ? level->DisplayName() : LocalizedString("MainStrings", "level_select.unreadable");
    const Ref<Element> photo = item->Find("LevelItem");
    // The two classes cycle separately, which gives six combinations before they repeat. Index 4
    // is even and 4 % 3 + 1 = 2, so it gets "level-item-even" and "variant-2".
    photo->AddClass(index % 2 ? "level-item-odd" : "level-item-even");
    photo->AddClass(fmt::format("variant-{}", index % 3 + 1));
    photo->Find<Label>("LevelLabel")->Bind(name);
    if (const auto hint = UnlockHint(index)) photo->Find<Label>("LockedHint")->Bind(*hint);
    if (level) {
        photo->Find("LockedLevelImage")->SetBackgroundImage(level->LevelImageLocked());
        photo->Find("LevelImage")->SetBackgroundImage(level->LevelImage());
    }

    // Stored last: until here Count() is still this item's own index, and the last stored name is
    // still the previous level's, which UnlockHint relies on.
    levelItems.push_back(item);
    levelDisplayNames.push_back(name);
}

// Asked for every item, open or locked. For level 3 it checks that item 2 is readable and names it
// through the last stored name, so it gives the right name only while level 3 is being added.
std::optional<LocalizedString> LevelStrip::UnlockHint(int level) const {
    if (level == 0) return LocalizedString("MainStrings", "level_select.opens_after_case");
    // Nothing opens what follows a level that could not be read.
    if (!IsReadable(level - 1)) return std::nullopt;
    return LocalizedString("MainStrings", "level_select.opens_after").With("previous_stage", levelDisplayNames.back());
}

void LevelStrip::RefreshCats(const CaseProgress& progress) {
    for (int i = 0; i < Count(); ++i) levelItems[i]->Find("LevelCat")->SetDisplayed(progress.HasGainedHints(i));
}

void LevelStrip::Listen() {
    for (Element* item : levelItems) {
        item->On<ClickEvent>().Add(this, &LevelStrip::OnItemClick);
        item->On<NavigationMoveEvent>().Add(this, &LevelStrip::OnItemMove);
        item->On<PointerEnterEvent>().Add(this, &LevelStrip::PlayHover);
    }
}

// Silences the items only. The arrows were subscribed in the constructor and go on browsing.
void LevelStrip::StopListening() {
    for (Element* item : levelItems) {
        item->On<ClickEvent>().RemoveAll(this);
        item->On<NavigationMoveEvent>().RemoveAll(this);
        item->On<PointerEnterEvent>().RemoveAll(this);
    }
}

// Does not check for a lock, which is Browse's task. On an empty strip it only stores the index
// and updates the arrows; otherwise a level out of range throws.
void LevelStrip::Select(int level, bool silent) {
    currentLevelIndex = level;
    for (int i = 0; i < Count(); ++i) levelItems[i]->SetClass("selected", i == level);
    UpdatePips();
    UpdateLevelSelectButtons();
    if (levelItems.empty()) return;

    if (!silent) PlaySound(AudioBindings::LevelSelect::levelSelectSlideEvent());
    // Moves the whole row so that the item's left edge lands on the start position. With a start
    // of 100 and an item at X 640, Left becomes -540. The item must be laid out already, or its X
    // is not yet meaningful.
    container->SetStyle(Style::Left, Px(levelSelectStartPosition - levelItems.at(level)->Layout().X));
    FocusCurrent();
    OnSelected(levelDisplayNames[level]);
}

void LevelStrip::FocusCurrent() {
    if (!levelItems.empty()) levelItems.at(currentLevelIndex)->Focus();
}

// Must follow every change to one of these four classes, since the pips hold copies and do not
// watch the items.
void LevelStrip::UpdatePips() {
    const std::vector<Element*>& dots = pips->Children();
    for (int i = 0; i < Count(); ++i) {
        for (const char* state : {"locked", "complete", "selected", "unreadable"})
            dots.at(i)->SetClass(state, levelItems[i]->HasClass(state));
    }
}

void LevelStrip::Unlock(int level) {
    Element& item = *levelItems.at(level);
    item.RemoveClass("locked");
    // Without the focus, a gamepad could not browse on from the level that has just opened.
    item.SetFocusable(true);
    if (level == currentLevelIndex) item.Focus();
    UpdatePips();
}

void LevelStrip::MarkComplete(int level) {
    levelItems.at(level)->AddClass("complete");
    UpdatePips();
}

void LevelStrip::UpdateLevelSelectButtons() {
    const int next = currentLevelIndex + 1;
    previousButton->SetVisible(currentLevelIndex > 0);
    // The range is tested first because IsLocked throws past the end. With three levels and the
    // last one selected, next is 3 and the arrow is hidden.
    nextButton->SetVisible(next < Count() && !IsLocked(next));
}

void LevelStrip::Browse(int level) {
    // With no items the upper bound below would be -1, under the lower one, which std::clamp does
    // not allow.
    if (levelItems.empty()) return;
    const int target = std::clamp(level, 0, Count() - 1);
    if (IsLocked(target)) return;
    PlaySound(AudioBindings::LevelSelect::clickSelectEvent());
    Select(target, false);
}

void LevelStrip::OnItemClick(ClickEvent& event) {
    const Ref<Element> item = event.CurrentTarget;
    // AddItem stored a plain int here; a value of another type would make the cast throw.
    const int level = std::any_cast<int>(item->UserData);
    if (level != currentLevelIndex || IsLocked(level)) return Browse(level);

    PlaySound(AudioBindings::LevelSelect::clickPlayEvent());
    // SetTarget ties the sequence to the item, so another click during the animation ends the
    // running one here before starting afresh.
    Tweens::KillOf(item);
    Sequence()
        .Append(ScaleTo(item, 0.95f, 0.1f, Ease::OutQuad))
        .Append(ScaleTo(item, 1.05f, 0.15f, Ease::OutElastic))
        .SetTarget(item)
        .OnComplete([this, item] {
            // The sequence ends at scale 1.05. Clearing the inline value hands the scale back to
            // the style sheet.
            item->ClearStyle(Style::Scale);
            OnStart();
        });
}

void LevelStrip::OnItemMove(NavigationMoveEvent& event) {
    // Focus is moved by Select alone, so the default move is suppressed for every direction. Up
    // and down therefore do nothing here.
    event.PreventDefault();
    event.StopPropagation();
    if (event.Direction == NavigationDirection::Left) Browse(currentLevelIndex - 1);
    if (event.Direction == NavigationDirection::Right) Browse(currentLevelIndex + 1);
}

void LevelStrip::PlayHover() {
    PlaySound(AudioBindings::UI::hoverEvent());
}
