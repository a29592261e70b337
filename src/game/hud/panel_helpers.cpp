#include "game/hud/panel_helpers.h"

#include "engine/ui/element_tweens.h"
#include "game/puzzle/flag_system.h"
#include "game/saving/save_manager.h"
#include "game/sound/audio_bindings.h"

namespace {
constexpr Color ORANGE{222 / 255.0f, 151 / 255.0f, 55 / 255.0f, 1};
constexpr Color PLAIN{1, 1, 1, 1};
} // namespace

std::string CountText(int count, int total) {
    return fmt::format("{}/{}", count, total);
}

Tween PulseCounter(Ref<Element> icon, Ref<Label> counter, std::function<std::string()> newText) {
    return Sequence()
        .Append(ScaleTo(icon, 1.2f, 0.3f, Ease::OutQuad))
        .Join(TintTo(icon, ORANGE, 0.3f, Ease::OutQuad))
        .Append(ScaleTo(icon, 1.0f, 0.3f, Ease::InQuad))
        .Join(TintTo(icon, PLAIN, 0.3f, Ease::InQuad))
        .Join(ScaleTo(counter, 1.2f, 0.3f, Ease::OutQuad))
        .Join(ColorTo(counter, ORANGE, 0.3f, Ease::OutQuad))
        .AppendCallback([counter, newText] { counter->SetText(newText()); })
        .Append(ScaleTo(counter, 1.0f, 0.3f, Ease::InQuad))
        .Join(ColorTo(counter, PLAIN, 0.3f, Ease::InQuad));
}

void AddHoverSound(Element& control) {
    control.On<PointerEnterEvent>().Add(&control, [&control] {
        if (control.IsEnabled()) PlaySound(AudioBindings::Gameplay::hoverEvent());
    });
}

void SetUsable(Element& button, bool usable) {
    button.SetEnabled(usable);
    button.SetPickable(usable);
}

bool SetFlagForGood(std::string_view flag) {
    if (FlagSystem::HasFlag(flag)) return false;
    FlagSystem::SetFlag(flag, true);
    SaveManager::Instance()->RequestSaveFlags();
    return true;
}
