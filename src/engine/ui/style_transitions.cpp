/*
 * Runs the transitions of one element. Retarget is told of a new target value and starts,
 * redirects or reverses a transition, or leaves the change to the caller; Advance works out the
 * present values and drops what has ended. Plan takes the timing from the target style, and
 * Between computes the values on the way. Retarget lets nothing start that Between cannot blend,
 * which is why Advance may use its result unchecked.
 */
#include "engine/ui/style_transitions.h"

#include <algorithm>
#include <cmath>

#include "engine/core/clock.h"
#include "engine/ui/style_properties.h"

namespace {

// Each Blend answers none where there is nothing between the two values.

template <class T>
std::optional<T> Blend(const T&, const T&, float) {
    // The overloads below win for their own types. What is left, such as a list of names, has no
    // middle and changes at once.
    return std::nullopt;
}

std::optional<float> Blend(float from, float to, float t) {
    return Lerp(from, to, t);
}

std::optional<Vec2> Blend(Vec2 from, Vec2 to, float t) {
    return Lerp(from, to, t);
}

std::optional<Color> Blend(Color from, Color to, float t) {
    // Keeps alpha between its two ends even if the easing overshoots.
    t = std::clamp(t, 0.0f, 1.0f);
    // Weighted by alpha, so that a fade from "transparent" does not pass through grey.
    const float alpha = Lerp(from.A, to.A, t);
    // From alpha 0 to 1 at t = 0.5, alpha is 0.5 and the weight 1 * 0.5 / 0.5 = 1: the target's
    // colour at half strength. The test avoids dividing by zero when both ends are transparent.
    return Lerp(from, to, alpha > 0 ? to.A * t / alpha : t).WithAlpha(alpha);
}

std::optional<Length> Blend(Length from, Length to, float t) {
    // Different units blend only if one side is zero, which then takes the other's unit: 0px to
    // 50% is 25% halfway, while 10px to 50% has no answer.
    if (from.IsAuto() || to.IsAuto() || (from.In != to.In && from.Value != 0 && to.Value != 0)) return std::nullopt;
    return Length{Lerp(from.Value, to.Value, t), to.Value != 0 ? to.In : from.In};
}

std::optional<LengthPair> Blend(LengthPair from, LengthPair to, float t) {
    const auto x = Blend(from.X, to.X, t), y = Blend(from.Y, to.Y, t);
    return x && y ? std::optional(LengthPair{*x, *y}) : std::nullopt;
}

std::optional<Shadow> Blend(Shadow from, Shadow to, float t) {
    return Shadow{Lerp(from.Offset, to.Offset, t), *Blend(from.Tint, to.Tint, t)};
}

std::optional<StyleValue> Between(Style property, const StyleValue& from, const StyleValue& to, float t) {
    // Visible all the way once past the start, so that an element fading out is seen until Advance
    // puts in the final value.
    if (property == Style::Visibility) return t == 0 ? from : Keyword::Visible;
    const auto blend = [&]<class T>(const T& start) -> std::optional<StyleValue> {
        // Both values must hold the same type, or std::get throws.
        return Blend(start, std::get<T>(to), t);
    };
    return std::visit(blend, from);
}

bool Covers(const std::string& name, Style property) {
    return name == "all" || (name != "none" && std::ranges::count(StyleProperties::Named(name), property) > 0);
}

} // namespace

float StyleTransitions::Transition::Progress() const {
    const double elapsed = Time::RealNow() - Start;
    // Tested before the division, so a duration of zero never divides. During a delay `elapsed` is
    // negative and progress stays 0.
    if (elapsed >= Duration) return 1;
    return elapsed <= 0 ? 0 : static_cast<float>(elapsed / Duration);
}

std::optional<StyleTransitions::Transition> StyleTransitions::Plan(Style property, const ComputedStyle& style) {
    const auto& names = style.Get<std::vector<std::string>>(Style::TransitionProperty);
    // Goes backwards, since the last entry that covers the property counts.
    for (std::size_t i = names.size(); i-- > 0;) {
        if (!Covers(names[i], property)) continue;
        // Shorter lists start over: with three names and two durations, the third name takes the
        // first duration.
        const auto entry = [i](const auto& list) { return list[i % list.size()]; };
        const float delay = entry(style.Get<std::vector<float>>(Style::TransitionDelay));

        Transition transition{};
        transition.Property = property;
        transition.Start = Time::RealNow() + delay;
        transition.Duration = entry(style.Get<std::vector<float>>(Style::TransitionDuration));
        transition.Easing = entry(style.Get<std::vector<Ease>>(Style::TransitionTimingFunction));
        // The covering entry settles the matter even when it leaves no time, so earlier ones are
        // not asked. A negative delay starts part of the way in: 0.3 with -0.1 begins at a third.
        if (transition.Duration + delay <= 0) break;
        return transition;
    }
    return std::nullopt;
}

bool StyleTransitions::Retarget(Style property, const StyleValue& shown, const ComputedStyle& target) {
    const StyleValue& wanted = target[property];
    const auto old = std::ranges::find(running, property, &Transition::Property);
    const bool isRunning = old != running.end();
    // True means a transition is already on its way there, and the caller must leave the shown
    // value alone.
    if (wanted == (isRunning ? old->To : shown)) return isRunning;

    std::optional<Transition> next = Plan(property, target);
    // Blending at 0 only asks whether the two values can be blended at all.
    if (!next || !Between(property, shown, wanted, 0)) {
        if (isRunning) { // it stays until the next step, which reports its end
            old->To = wanted;
            old->Start = Time::RealNow();
            old->Duration = 0;
        }
        return false;
    }

    next->From = next->Origin = shown;
    next->To = wanted;
    if (!isRunning) {
        running.push_back(std::move(*next));
        return true;
    }
    // Turning back takes only the time for the way already made. With `travelled` at 0.25 and a
    // share of 1, the new share is 1 - 0.75 * 1 = 0.25, so one second becomes a quarter. `Origin`
    // becomes the old goal, so that turning round once more is also recognised.
    if (wanted == old->Origin) {
        const float travelled = Evaluate(old->Easing, old->Progress());
        next->Share = std::min(std::abs(1 - (1 - travelled) * old->Share), 1.0f);
        next->Duration *= next->Share;
        next->Origin = old->To;
    }
    *old = std::move(*next);
    return true;
}

std::vector<StyleTransitions::Step> StyleTransitions::Advance(bool finishAll) {
    std::vector<Step> steps;
    std::erase_if(running, [&](const Transition& transition) {
        const float progress = transition.Progress();
        const bool ended = finishAll || progress >= 1;
        const Style property = transition.Property;
        const float t = Evaluate(transition.Easing, progress);
        // The last step gives the exact target rather than a blend, so no rounding or easing error
        // remains.
        steps.push_back(
            {property, ended ? transition.To : *Between(property, transition.From, transition.To, t), ended});
        return ended;
    });
    return steps;
}
