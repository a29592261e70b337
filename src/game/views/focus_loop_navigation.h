#pragma once

#include "engine/ui/element.h"

/// Moves the focus up and down the rows (the children) of `content`, round and round.
class FocusLoopNavigation : public Tracked {
public:
    explicit FocusLoopNavigation(Ref<Element> content);

    /// Destroying it does this too.
    void Dispose();

private:
    void OnNavigationMove(NavigationMoveEvent& event);

    Ref<Element> _content;
};
