/*
 * Small helpers shared by the panels: they build counter text and tweens, and set up hover sounds
 * and button states.
 */
#include "game/hud/panel_helpers.h"

#include "engine/ui/element_tweens.h"
#include "game/sound/audio_bindings.h"

std::string CountText(int count, int total) {
    return fmt::format("{}/{}", count, total);
}

Tween PulseCounter(Ref<Element> icon, Ref<Label> counter, std::function<std::string()> newText) {
    return Sequence()
        .Append(ScaleTo(icon, 1.2f, 0.3f, Ease::OutQuad))
        .Join(TintTo(icon, HIGHLIGHT, 0.3f, Ease::OutQuad))
        .Append(ScaleTo(icon, 1.0f, 0.3f, Ease::InQuad))
        .Join(TintTo(icon, WHITE, 0.3f, Ease::InQuad))
        .Join(ScaleTo(counter, 1.2f, 0.3f, Ease::OutQuad))
        .Join(ColorTo(counter, HIGHLIGHT, 0.3f, Ease::OutQuad))
        .AppendCallback([counter, newText] { counter->SetText(newText()); })
        .Append(ScaleTo(counter, 1.0f, 0.3f, Ease::InQuad))
        .Join(ColorTo(counter, WHITE, 0.3f, Ease::InQuad));
}

Tween ShakeSideways(Ref<Element> element) {
    const auto shift = [element](Vec3 offset) { element->SetStyle(Style::Left, Px(offset.x)); };
    return Tween::Shake(element, std::bind_front(shift, Vec3(0)), shift, 0.5f, Vec3(10));
}

void AddHoverSound(Element& control) {
    control.On<PointerEnterEvent>().Add(&control, [&control] {
        // Checked on every entry, so later changes to the enabled state count.
        if (control.IsEnabled()) PlaySound(AudioBindings::Gameplay::hoverEvent());
    });
}

void SetUsable(Element& button, bool usable) {
    button.SetEnabled(usable);
    button.SetPickable(usable);
}
