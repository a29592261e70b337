/*
 * Steps through a list of options by two arrows or by moving left and right. Both ways meet in
 * Step, which wraps the index round and passes it to SetCurrentValue, which shows the text and
 * raises onSelect. SetData and SetRawData replace the options without raising it, and then bring
 * the arrows up to date.
 */
#include "game/views/step_selector.h"

#include "engine/scene/scene_template.h"
#include "engine/ui/controls/button.h"
#include "game/sound/audio_bindings.h"

REGISTER_COMPONENT(StepSelector);

void StepSelector::Read(const Data& data) {
    data.Read("document", document);
    data.Read("query", query);
    data.Read("options", options);
    data.Read("onSelect", onSelect);
}

void StepSelector::Awake() {
    const Ref<Element> target = document->Root()->Find(query);
    previousBtn = target->Find("Previous");
    nextBtn = target->Find("Next");
    currentOption = target->Find<Label>("Value");
    _targetParent = target->Parent()->Parent();

    OnActivate(*previousBtn, this, &StepSelector::Previous);
    OnActivate(*nextBtn, this, &StepSelector::Next);
    for (Element* button : {previousBtn, nextBtn}) {
        button->On<PointerEnterEvent>().Add(this, [] { PlaySound(AudioBindings::Menu::hoverEvent()); });
    }
    target->On<FocusInEvent>().Add(this, [this] { _targetParent->AddClass("focused"); });
    target->On<FocusOutEvent>().Add(this, [this] { _targetParent->RemoveClass("focused"); });
    target->On<NavigationMoveEvent>().Add(this, &StepSelector::OnNavigationMove);
    UpdateArrows();
}

void StepSelector::Next() {
    Step(1);
}

void StepSelector::Previous() {
    Step(-1);
}

void StepSelector::SetCurrentValue(int value, bool notify) {
    currentValue = value >= 0 && value < OptionCount() ? value : 0;
    // A screen may have removed the row.
    if (currentOption) ShowCurrentOption();
    // Without options the index is 0 but stands for nothing, so nobody is told.
    if (notify && OptionCount() > 0) onSelect(currentValue);
}

void StepSelector::ShowCurrentOption() {
    if (!_rawOptions.empty()) {
        currentOption->SetText(_rawOptions[currentValue]);
    } else if (!options.empty()) {
        currentOption->Bind(options[currentValue]);
    } else {
        currentOption->SetText("");
    }
}

void StepSelector::SetRawData(std::vector<std::string> texts, int current) {
    // Replaced before the index is set, which is checked against the new count. An empty list
    // brings the localized options back into use.
    _rawOptions = std::move(texts);
    SetCurrentValue(current, false);
    UpdateArrows();
}

void StepSelector::SetData(std::vector<LocalizedString> localizedOptions, int current) {
    options = std::move(localizedOptions);
    SetCurrentValue(current, false);
    UpdateArrows();
}

void StepSelector::UpdateArrows() {
    for (Element* arrow : {previousBtn, nextBtn}) {
        // A screen may have removed the row.
        if (arrow) arrow->SetEnabled(OptionCount() > 1);
    }
}

int StepSelector::OptionCount() const {
    return static_cast<int>(_rawOptions.empty() ? options.size() : _rawOptions.size());
}

void StepSelector::Step(int step) {
    PlaySound(AudioBindings::Menu::clickEvent());
    // Adding the count keeps the sum from going below zero: of 3 options, one step back from 0 is
    // (0 - 1 + 3) % 3 = 2, and one step on from 2 is 0.
    if (const int count = OptionCount(); count > 0) SetCurrentValue((currentValue + step + count) % count, true);
}

void StepSelector::OnNavigationMove(NavigationMoveEvent& event) {
    if (event.Direction != NavigationDirection::Left && event.Direction != NavigationDirection::Right) return;
    Step(event.Direction == NavigationDirection::Right ? 1 : -1);
    // Left and right are used up here; the other directions have returned above and keep their
    // default action.
    event.PreventDefault();
}
