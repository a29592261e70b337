#pragma once

#include <functional>
#include <string>

#include "engine/tween/tween.h"
#include "engine/ui/label.h"

/// "3/8"
std::string CountText(int count, int total);

/// An icon swells and glows, and then its counter, which reads `newText` from the height of its swell.
Tween PulseCounter(Ref<Element> icon, Ref<Label> counter, std::function<std::string()> newText);

/// The pointer entering it plays the gameplay hover sound, unless it is disabled.
void AddHoverSound(Element& control);

/// Enabled and pickable, or neither.
void SetUsable(Element& button, bool usable);

/// Sets a flag and asks for the flags to be saved, unless it is set already. Answers whether it was new.
bool SetFlagForGood(std::string_view flag);
