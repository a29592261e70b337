/*
 * Fills interactions from authored data; a result is built only where one is given, so Result()
 * may be null.
 */
#include "game/exploration/interaction_config.h"

#include <algorithm>

void InteractionConfig::Read(const Data& data) {
    data.Read("id", id);
    data.Read("dialogue", dialogue);
    data.Read("conversation", conversation);
    data.Read("initiallyUnlocked", initiallyUnlocked);
    data.Read("prerequisites", prerequisites);
    data.Read("thoughtState", thoughtState);
    if (data["result"].Exists()) result = IInteractionResult::Create(data["result"]);
    // An empty list passes, but a single null entry fails, so later code can dereference each
    // prerequisite.
    if (std::ranges::count(prerequisites, nullptr) > 0) data["prerequisites"].Fail("one of them is missing");
}

void Interaction::Read(const Data& data) {
    data.Read("isEnabled", IsEnabled);
    data.Read("dialogue", dialogue);
    data.Read("thoughtState", thoughtState);
}
