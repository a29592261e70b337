#include "engine/tween/ease.h"

#define GLM_ENABLE_EXPERIMENTAL
#include <glm/gtx/easing.hpp>

#include <iterator>

#define QUOTED(...) #__VA_ARGS__
#define EXPANDED_AND_QUOTED(...) QUOTED(__VA_ARGS__)

namespace {
// GLM's own curve of this name jumps at its start.
float BounceInOut(const float& t) {
    return t < 0.5f ? glm::bounceEaseIn(2 * t) / 2 : (1 + glm::bounceEaseOut(2 * t - 1)) / 2;
}
} // namespace

void FromData(const Data& data, Ease& ease) {
    ease = Ease(ReadEnumPosition(data, EXPANDED_AND_QUOTED(EASE_NAMES)));
}

float Evaluate(Ease ease, float t) {
    using namespace glm;
    using Curve = float (*)(const float&);
    // clang-format off
    static constexpr Curve CURVES[] = {
        linearInterpolation,
        sineEaseIn, sineEaseOut, sineEaseInOut,
        quadraticEaseIn, quadraticEaseOut, quadraticEaseInOut,
        cubicEaseIn, cubicEaseOut, cubicEaseInOut,
        quarticEaseIn, quarticEaseOut, quarticEaseInOut,
        quinticEaseIn, quinticEaseOut, quinticEaseInOut,
        exponentialEaseIn, exponentialEaseOut, exponentialEaseInOut,
        circularEaseIn, circularEaseOut, circularEaseInOut,
        elasticEaseIn, elasticEaseOut, elasticEaseInOut,
        backEaseIn, backEaseOut, backEaseInOut,
        bounceEaseIn, bounceEaseOut, BounceInOut,
    };
    // clang-format on
    static_assert(std::size(CURVES) == std::size_t(Ease::InOutBounce) + 1);

    // Some curves miss their ends by a rounding error, and a tween must land exactly.
    if (t <= 0) return 0;
    if (t >= 1) return 1;
    return CURVES[std::size_t(ease)](t);
}
