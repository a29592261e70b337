#pragma once

#include <optional>
#include <vector>

#include "engine/ui/style_value.h"

/// The running transitions of one element.
class StyleTransitions {
public:
    bool IsEmpty() const { return running.empty(); }

    /// The cascade has given `target`, and `shown` is on screen. Starts, turns round or cuts short the property's
    /// transition, and answers whether one now takes care of the value.
    bool Retarget(Style property, const StyleValue& shown, const ComputedStyle& target);

    struct Step {
        Style Property;
        StyleValue Value;
        bool Ended;
    };
    /// The present values. Those that have ended are forgotten.
    std::vector<Step> Advance(bool finishAll);

private:
    struct Transition {
        Style Property;
        StyleValue From, To;
        /// The value that means "turn round": the end of the transition that this one reversed, or else From.
        StyleValue Origin;
        double Start = 0;
        float Duration = 0;
        Ease Easing = Ease::Linear;
        /// How much of the whole way from Origin it has to go.
        float Share = 1;

        float Progress() const;
    };

    /// Its timing; none when the style gives the property no transition.
    static std::optional<Transition> Plan(Style property, const ComputedStyle& style);

    std::vector<Transition> running;
};
