#pragma once

#include "engine/ui/label.h"
#include "engine/ui/ui_document.h"

/// A carousel of options on the element named `query` in `document`, which holds "Previous", "Next" and the
/// label "Value". Its grandparent carries "focused" while it has the focus. With a single option its arrows
/// are disabled, since they could change nothing.
class StepSelector : public Component {
public:
    Event<int> onSelect;

    void Next();
    void Previous();
    int CurrentValue() const { return currentValue; }
    /// Here and below, an index outside the options selects the first.
    void SetCurrentValue(int value, bool notify);
    /// While there are any raw texts they are used instead of the localized options.
    void SetRawData(std::vector<std::string> texts, int current);
    void SetData(std::vector<LocalizedString> localizedOptions, int current);

    void Read(const Data& data) override;

protected:
    void Awake() override;

private:
    int OptionCount() const;
    void ShowCurrentOption();
    void UpdateArrows();
    void Step(int step);
    void OnNavigationMove(NavigationMoveEvent& event);

    Ref<UiDocument> document;
    std::string query;
    std::vector<LocalizedString> options;
    std::vector<std::string> _rawOptions;
    Ref<Element> _targetParent;
    Ref<Element> previousBtn;
    Ref<Element> nextBtn;
    Ref<Label> currentOption;
    int currentValue = 0;
};
