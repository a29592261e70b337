#pragma once

#include "engine/core/data.h"

// clang-format off
#define EASE_NAMES Linear, \
    InSine, OutSine, InOutSine, InQuad, OutQuad, InOutQuad, InCubic, OutCubic, InOutCubic, \
    InQuart, OutQuart, InOutQuart, InQuint, OutQuint, InOutQuint, InExpo, OutExpo, InOutExpo, \
    InCirc, OutCirc, InOutCirc, InElastic, OutElastic, InOutElastic, InBack, OutBack, InOutBack, \
    InBounce, OutBounce, InOutBounce
// clang-format on

enum class Ease { EASE_NAMES };
void FromData(const Data& data, Ease& ease);

/// The eased progress, for a `t` from 0 to 1.
float Evaluate(Ease ease, float t);
