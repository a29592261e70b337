#pragma once

#include <string>

#include "engine/core/data.h"
#include "engine/input/devices.h"

/// A key that is read straight from the keyboard, whichever actions are enabled. Named as in binding paths: "f5".
struct Key {
    std::string Name;

    /// Went down in this frame.
    bool WasPressed() const { return Devices::WasPressedThisFrame("<Keyboard>/" + Name); }
    bool IsHeld() const { return Devices::IsPressed("<Keyboard>/" + Name); }
};

inline void FromData(const Data& data, Key& key) {
    FromData(data, key.Name);
}
