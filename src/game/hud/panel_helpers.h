#pragma once

#include <functional>
#include <string>

#include "engine/tween/tween.h"
#include "engine/ui/label.h"

/// The colour at the height of a pulse.
inline constexpr Color HIGHLIGHT{222 / 255.0f, 151 / 255.0f, 55 / 255.0f, 1};

/// "3/8"
std::string CountText(int count, int total);

/// An icon swells and glows, and then its counter, which reads `newText` from the height of its swell.
Tween PulseCounter(Ref<Element> icon, Ref<Label> counter, std::function<std::string()> newText);

/// A short shudder of its left offset, which ends at 0.
Tween ShakeSideways(Ref<Element> element);

/// The pointer entering it plays the gameplay hover sound, unless it is disabled.
void AddHoverSound(Element& control);

/// Enabled and pickable, or neither.
void SetUsable(Element& button, bool usable);
