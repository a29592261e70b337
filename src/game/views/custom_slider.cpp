/*
 * Connects an existing slider to its extras: Read takes the authored document and query, and Start
 * finds the slider and attaches the handlers. The filled part of the track is computed from the
 * handle's position, so it is refreshed on value changes and on layout changes alike.
 */
#include "game/views/custom_slider.h"

#include "engine/scene/scene_template.h"
#include "game/sound/audio_bindings.h"

REGISTER_COMPONENT(CustomSlider);

namespace {
// In the slider's own value units: a press to the right at 45 asks for 55.
constexpr float NAVIGATION_STEP = 10;
} // namespace

void CustomSlider::Read(const Data& data) {
    data.Read("document", document);
    data.Read("query", query);
    data.Read("onValueChanged", onValueChanged);
}

void CustomSlider::Start() {
    _target = document->Root()->Find<Slider>(query);
    _targetParent = _target->Parent();

    _target->On<ChangeEvent<float>>().Add(this, [this] {
        FillTrack();
        onValueChanged(_target->Value());
    });
    _target->On<FocusInEvent>().Add(this, [this] { _targetParent->AddClass("focused"); });
    _target->On<FocusOutEvent>().Add(this, [this] { _targetParent->RemoveClass("focused"); });
    _target->On<NavigationMoveEvent>().Add(this, &CustomSlider::OnNavigationMove);
    // Heard on the way down, so the slider gets the press before the parts inside it.
    _target->On<PointerDownEvent>(Phase::TrickleDown).Add(this, [] {
        PlaySound(AudioBindings::Menu::menuSlideEvent());
    });
    _target->DragArea().On<PointerUpEvent>().Add(this, [] { PlaySound(AudioBindings::Menu::menuSlideUpEvent()); });

    // The handle also moves when the slider is first shown, or resized.
    _target->DragArea().On<GeometryChangedEvent>().Add(this, &CustomSlider::FillTrack);
    _target->Handle().On<GeometryChangedEvent>().Add(this, &CustomSlider::FillTrack);
    FillTrack();
}

void CustomSlider::FillTrack() {
    Element& handle = _target->Handle();
    // Ends the fill under the middle of the handle: a handle 20 wide, moved by 150, gives a width
    // of 160.
    _target->Track().SetStyle(Style::Width, Px(handle.Layout().Width * 0.5f + handle.Translate().x));
}

void CustomSlider::OnNavigationMove(NavigationMoveEvent& event) {
    using enum NavigationDirection;
    // Up and down are left alone, so they can still move the focus to another element.
    if (event.Direction != Left && event.Direction != Right) return;
    _target->SetValue(_target->Value() + (event.Direction == Right ? NAVIGATION_STEP : -NAVIGATION_STEP));
    // Stops the default handling, which would otherwise act on the same press.
    event.PreventDefault();
}
