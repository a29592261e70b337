#pragma once

#include <string>
#include <vector>

#include "engine/scene/component.h"

/// Tells a dropdown's popup which choices are already in use.
class ISelectRestriction {
public:
    virtual ~ISelectRestriction() = default;

    virtual const std::vector<std::string>& SelectedItems() const = 0;
    /// The component on which the marking routine runs; the restriction lives as long as it does.
    virtual Ref<Component> Owner() = 0;
};
