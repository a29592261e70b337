#pragma once

#include "engine/ui/ui_document.h"

namespace Vector3Extensions {

/// From screen pixels to the panel's units. It does not turn y over.
inline Vec3 ToScreenSpace(Vec3 position, const Panel& panel) {
    const float pointsPerPixel = 1 / panel.PixelsPerPoint();
    return {position.x * pointsPerPixel, position.y * pointsPerPixel, position.z};
}

} // namespace Vector3Extensions
