#pragma once

#include <algorithm>
#include <functional>

/// The position of the first item that equals `value`, or whose `projection` does; -1 when there is none.
template <class List, class Value, class Projection = std::identity>
int IndexOf(const List& list, const Value& value, Projection projection = {}) {
    const auto found = std::ranges::find(list, value, projection);
    return found == std::ranges::end(list) ? -1 : static_cast<int>(found - std::ranges::begin(list));
}
