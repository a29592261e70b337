#pragma once

#include <optional>
#include <string>

#include "playtest/target.h"

namespace Playtest {

/// Where on the screen a press would reach a target right now.
struct Aim {
    std::optional<Vec2> Point;
    /// Why there is no such point.
    std::string Problem;
    /// The match that the point, or the problem, is about; none for a scene object.
    Ref<Element> Subject;
    /// The scroll view that hides the subject, which is otherwise ready.
    Ref<Element> ScrolledOutOf;
};

Aim AimAt(const Target& target);

} // namespace Playtest
