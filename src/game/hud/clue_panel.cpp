/*
 * Shows the clues found so far as pages of cards, and runs the auto-sort switch beside them. The
 * slots belong to the caller: SetupClues keeps a pointer to them, and the other methods read them
 * afresh. Pages count from 1 and slots from 0, and each card shows the slot at its position on the
 * current page. Changes of page go through ShowCluesPage, which refills the cards and then updates
 * the paging buttons. Paging and auto-sort choices are reported through events of the gameplay
 * view.
 */
#include "game/hud/clue_panel.h"

#include <algorithm>

#include "engine/core/index_of.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/controls/particle_burst.h"
#include "engine/ui/element_tweens.h"
#include "game/hud/gameplay_view.h"
#include "game/hud/panel_helpers.h"
#include "game/hud/tutorial_system.h"
#include "game/puzzle/flag_system.h"
#include "game/saving/lasting_flags.h"
#include "game/saving/save_manager.h"
#include "game/sound/audio_bindings.h"

namespace {
constexpr int LARGE_INTERFACE = 2;

/// -1 for a vacant slot, and beyond the list.
int ClueAt(const std::vector<CaseSlot>& slots, int index) {
    return index >= 0 && index < std::ssize(slots) ? slots[index].clueIndex : -1;
}

void ShowVerdict(Element& item, ClueValidationState state) {
    item.SetClass("clue-valid", state == ClueValidationState::Validated);
    item.SetClass("clue-invalid", state == ClueValidationState::Invalidated);
}

Tween ScaleAll(const std::vector<Ref<Element>>& items, float scale, float duration, Ease ease) {
    const Sequence together;
    // Inserting each tween at time 0 makes them run side by side; the whole takes one duration,
    // however many items there are.
    for (const Ref<Element>& item : items) together.Insert(0, ScaleTo(item, scale, duration, ease));
    return together;
}
} // namespace

CluePanel::CluePanel(GameplayView& view)
    : view(view),
      cluesIcon(view.Root()->Find("CluesIcon")),
      cluesAmount(view.Root()->Find<Label>("CluesAmount")),
      pagingContainer(view.Root()->Find("PagingContainer")),
      nextButton(view.Root()->Find("NextButton")),
      previousButton(view.Root()->Find("PreviousButton")),
      pagingLabel(view.Root()->Find<Label>("PagingLabel")) {
    for (const Ref<Element>& container : view.Root()->Find("CluesContent")->FindAll("ClueContent")) {
        const Ref<Element> item = container->Find("ClueItem");
        // Containers that are hidden at construction never become cards, so the number of cards is
        // fixed by the layout at this moment.
        if (!item || !container->IsDisplayed()) continue;
        cards.push_back({container, item});
        item->On<PointerEnterEvent>().Add(this, [this, item] { OnCluePointerEnter(item); });
    }
    OnActivate(*nextButton, this, &CluePanel::NextPage);
    OnActivate(*previousButton, this, &CluePanel::PreviousPage);
    AddHoverSound(*nextButton);
    AddHoverSound(*previousButton);
}

const std::vector<CaseSlot>& CluePanel::Slots() const {
    // Stands in until SetupClues has been called, so callers need no null check. It is static
    // because a reference to it is returned.
    static const std::vector<CaseSlot> NO_SLOTS;
    return caseSlots ? *caseSlots : NO_SLOTS;
}

int CluePanel::GetCluesPerPage() {
    return SaveManager::Instance()->Settings().ButtonScale == LARGE_INTERFACE ? 4 : 5;
}

int CluePanel::TotalPages() const {
    int slots = static_cast<int>(Slots().size());
    // Hidden paging keeps the places of the coming evidence secret. It must not put a found clue out of reach.
    while (shouldHidePagination && slots > 0 && ClueAt(Slots(), slots - 1) == -1) --slots;
    // Rounds up: 12 slots at 5 a page give (12 + 4) / 5 = 3 pages. With paging hidden and the last
    // found clue at index 6, only 7 slots count, giving 2. No slots at all still make one page.
    return std::max(1, (slots + GetCluesPerPage() - 1) / GetCluesPerPage());
}

int CluePanel::GetCaseSlotIndex(int clueIndex) const {
    return IndexOf(Slots(), clueIndex, &CaseSlot::clueIndex);
}

std::string CluePanel::CounterText() const {
    const int total = static_cast<int>(Slots().size());
    // Counts the found clues as all slots less the vacant ones: 8 slots with 3 vacant show 5 of 8.
    return CountText(total - static_cast<int>(std::ranges::count(Slots(), -1, &CaseSlot::clueIndex)), total);
}

void CluePanel::SetupClues(std::vector<CaseSlot>& slots) {
    // Only the address is kept, so the vector must outlive its use here, and later changes to it
    // show at the next refresh.
    caseSlots = &slots;
    cluesAmount->SetText(CounterText());
    UpdatePaging();
}

void CluePanel::ClearClues() {
    for (const Card& card : cards) card.Item->Find<Label>("ClueText")->SetText("");
}

void CluePanel::UncoverClue(int slotIndex) {
    // Slot 7 at 5 a page is on page 7 / 5 + 1 = 2, at card 7 % 5 = 2. The page is shown first so
    // that the card already stands for this slot. The slot must hold its clue by now, or the card
    // gets no text.
    ShowCluesPage(slotIndex / GetCluesPerPage() + 1);
    Element& item = *cards.at(slotIndex % GetCluesPerPage()).Item;
    item.AddClass("unlocked");
    item.Find<ParticleBurst>()->Play();
    // The text is asked for through a callback, and the tween is linked to the panel because that
    // callback uses it.
    PulseCounter(cluesIcon, cluesAmount, [this] { return CounterText(); }).SetLink(this);
}

void CluePanel::UpdateClueValidationStatus(const std::map<int, ClueValidationStatus>& statuses) {
    for (const auto& [clueIndex, status] : statuses) {
        const int slot = GetCaseSlotIndex(clueIndex);
        const int position = slot - FirstSlotOnPage();
        if (slot < 0 || position < 0 || position >= GetCluesPerPage()) continue;
        (*caseSlots)[slot].state = status.state;
        ShowVerdict(*cards.at(position).Item, status.state);
    }
}

// Both arguments are taken by value since they are still needed after the wait. The slots keep
// their old order until commit runs, which is why old and new can be compared here.
Task<> CluePanel::AutoSortAnimationRoutine(std::vector<CaseSlot> reordered, std::function<void()> commit) {
    std::vector<Ref<Element>> leaving;
    std::vector<Ref<Element>> arriving;
    for (int position = 0; position < std::min(GetCluesPerPage(), int(cards.size())); ++position) {
        const int slot = FirstSlotOnPage() + position;
        // Only places whose clue changes are animated. Going from clues 3, 7, 9 to 7, 3, 9 moves
        // the first two cards and leaves the third still.
        if (ClueAt(Slots(), slot) == ClueAt(reordered, slot)) continue;
        leaving.push_back(cards[position].Item);
        // A place that becomes vacant shrinks but does not grow back with a clue.
        if (ClueAt(reordered, slot) != -1) arriving.push_back(cards[position].Item);
    }

    if (!leaving.empty()) {
        PlaySound(AudioBindings::Victory::popEvent());
        const Tween shrinking = ScaleAll(leaving, 0, 0.18f, Ease::InBack).SetLink(this);
        co_await shrinking.Finished();
    }
    // Cards that do not arrive would otherwise stay at scale 0. Resetting, committing and
    // refreshing follow each other without a wait, so the new content replaces the old while the
    // cards are out of sight.
    for (Element* item : leaving) item->SetScale(Vec2(1));
    // Runs even when nothing on this page changes, since the new order may affect other pages.
    if (commit) commit();
    RefreshCurrentCluesPage();

    if (arriving.empty()) co_return;
    for (Element* item : arriving) item->SetScale(Vec2(0.6f));
    // Not awaited, so the routine ends while the cards are still growing.
    ScaleAll(arriving, 1, 0.25f, Ease::OutBack).SetLink(this);
}

void CluePanel::ShowCluesPage(int page) {
    // Without slots or cards the current page stays as it was. The page itself is not checked, so
    // callers must pass one that exists.
    if (Slots().empty() || cards.empty()) return;
    currentPage = page;
    for (int position = 0; position < std::ssize(cards); ++position) {
        // Cards beyond the page size are hidden: the large interface shows 4, so a fifth card
        // disappears.
        const bool isOnPage = position < GetCluesPerPage();
        cards[position].Container->SetDisplayed(isOnPage);
        if (isOnPage) ShowSlot(*cards[position].Item, FirstSlotOnPage() + position);
    }
    UpdatePaging();
}

void CluePanel::ShowSlot(Element& item, int slotIndex) {
    // A slot past the end of the list hides its card, while a vacant slot keeps it visible with
    // its number and no text.
    const bool exists = slotIndex >= 0 && slotIndex < std::ssize(Slots());
    const bool isUncovered = ClueAt(Slots(), slotIndex) != -1;
    item.SetClass("hidden", !exists);
    item.SetClass("unlocked", isUncovered);
    // Cards are reused between pages, so a vacant slot must clear the verdict left by the clue
    // shown before.
    ShowVerdict(item, isUncovered ? Slots()[slotIndex].state : ClueValidationState::NotValidated);

    item.Find<Label>("NumberLabel")->SetText(std::to_string(slotIndex + 1));
    const Ref<Label> text = item.Find<Label>("ClueText");
    text->SetText("");
    if (isUncovered) text->Bind(Slots()[slotIndex].localizedClueText);
}

void CluePanel::OnCluePointerEnter(Ref<Element> item) {
    if (!item->HasClass("unlocked")) return;
    PlaySound(AudioBindings::Gameplay::clueHoverEvent());
    ShakeSideways(item);
}

void CluePanel::SetShouldHidePagination(bool hide) {
    // Changes what TotalPages returns, so the buttons and the label have to be brought up to date
    // as well.
    shouldHidePagination = hide;
    UpdatePaging();
}

void CluePanel::UpdatePaging() {
    if (!pagingContainer) return;
    pagingContainer->SetClass("hidden", TotalPages() == 1);
    // With a single page the whole container is hidden, and its buttons and label need no update.
    if (TotalPages() == 1) return;
    nextButton->SetClass("hidden", currentPage >= TotalPages());
    previousButton->SetClass("hidden", currentPage < 2);
    pagingLabel->SetText(CountText(currentPage, TotalPages()));
}

void CluePanel::NextPage() {
    if (currentPage >= TotalPages()) return;
    if (const auto tutorials = TutorialSystem::Instance()) tutorials->HideTutorial(TutorialType::CluePaging);
    // Turning a page shows that the player knows how, so the tutorial is not due again.
    SetFlagForGood(FlagKeys::CLUE_PAGING_TUTORIAL_COMPLETED);
    TurnTo(currentPage + 1);
    // TurnTo has already changed currentPage, so listeners get the new page.
    view.OnNextPage(currentPage);
}

void CluePanel::PreviousPage() {
    if (currentPage < 2) return;
    TurnTo(currentPage - 1);
    view.OnPreviousPage(currentPage);
}

void CluePanel::TurnTo(int page) {
    PlaySound(AudioBindings::Gameplay::cluePageEvent());
    ShowCluesPage(page);
}

bool CluePanel::IsCluePagingTutorialDue() const {
    return TutorialSystem::Instance() && !FlagSystem::HasFlag(FlagKeys::CLUE_PAGING_TUTORIAL_COMPLETED) &&
           view.IsTableOpen() && !shouldHidePagination && TotalPages() > 1;
}

Task<> CluePanel::TryShowCluePagingTutorial() {
    if (!IsCluePagingTutorialDue()) co_return;
    co_await RealSeconds(0.3f);
    // Checked again because the table may have been closed or a page turned during the wait. On
    // the last page the next button it points at is hidden.
    if (IsCluePagingTutorialDue() && currentPage < TotalPages()) {
        TutorialSystem::Instance()->ShowCluePagingTutorial(nextButton);
    }
}

AutoSortToggle::AutoSortToggle(GameplayView& view)
    : view(view),
      toggle(view.Root()->Find("AutoSortToggle")),
      stateLabel(view.Root()->Find<Label>("AutoSortStateLabel")) {
    if (const Ref<Label> label = view.Root()->Find<Label>("AutoSortLabel")) {
        label->Bind({"MainStrings", "gameplay.auto_sort"});
    }
    // The toggle may be absent from the layout; then nothing is hooked up, though the label still
    // gets its text.
    if (!toggle) return;
    ShowSetting();
    AddHoverSound(*toggle);
    OnActivate(*toggle, this, [this] {
        PlaySound(AudioBindings::UI::clickEvent());
        ToggleAutoSort();
    });
}

void AutoSortToggle::ShowSetting() {
    UpdateAutoSortVisual(SaveManager::Instance()->Settings().AutoSortClues);
}

void AutoSortToggle::ToggleAutoSort() {
    const bool enabled = !SaveManager::Instance()->Settings().AutoSortClues;
    UpdateAutoSortVisual(enabled);
    // The setting is not written here; the new value goes out through this event, and the visual
    // has already changed.
    view.OnAutoSortToggled(enabled);
}

void AutoSortToggle::UpdateAutoSortVisual(bool enabled) {
    if (!toggle) return;
    toggle->SetClass("auto-sort-toggle--on", enabled);
    if (stateLabel) stateLabel->Bind({"MainStrings", enabled ? "gameplay.on" : "gameplay.off"});
}
