/*
 * Pointer moves and clicks both lead to one check, which puts the panel in the column across from
 * the pointer.
 */
#include "game/hud/missions_side_rule.h"

#include "engine/core/application.h"
#include "engine/input/devices.h"
#include "game/controls/input_manager.h"

void MissionsSideRule::Attach(Element& target) {
    root = &target;
    const auto general = InputManager::Instance()->General();
    general.Point().Performed.Add(this,
                                  [this](const CallbackContext& point) { RepositionMissionsElement(point.Value); });
    general.Click().Performed.Add(this, &MissionsSideRule::OnClick);
}

// Only pointers are bound to Click.
void MissionsSideRule::OnClick() {
    RepositionMissionsElement(Devices::PointerPosition());
}

void MissionsSideRule::RepositionMissionsElement(Vec2 screenPosition) {
    const float x = screenPosition.x / Screen::Size().x;
    // The middle band changes nothing, which stops flicker: on a 1920 wide screen, that is 576 to
    // 1344.
    if (x >= 0.3f && x <= 0.7f) return;
    const Ref<Element> column = root->Find(x < 0.3f ? "RightButtonsColumn" : "LeftButtonsColumn");
    const Ref<Element> missions = root->Find("Missions");
    // Already there, it is not moved to the end again.
    if (missions->Parent() != column) missions->MoveTo(*column, static_cast<int>(column->Children().size()));
}
