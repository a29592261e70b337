#pragma once

#include "engine/ui/controls/slider.h"
#include "engine/ui/ui_document.h"

/// Gives the slider named `query` in `document` a filled track, sounds and steps by key or gamepad.
/// Its parent carries "focused" while it has the focus.
class CustomSlider : public Component {
public:
    Event<float> onValueChanged;

    void Read(const Data& data) override;

protected:
    void Start() override;

private:
    void FillTrack();
    void OnNavigationMove(NavigationMoveEvent& event);

    Ref<UiDocument> document;
    std::string query;
    Ref<Slider> _target;
    Ref<Element> _targetParent;
};
