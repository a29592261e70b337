#pragma once

#include "engine/ui/element.h"

/// Finds where keys and sticks take the focus.
namespace FocusNavigation {

/// The elements in and below `scope` that navigation may stop at, in tab order.
std::vector<Element*> Stops(Element& scope);

/// Within the panel of `from`. Next and Previous go round; the others take the nearest stop that way, if any.
Ref<Element> Neighbour(Element& from, NavigationDirection direction);

} // namespace FocusNavigation
