#pragma once

#include <cstdint>

#include "engine/core/task.h"

enum class BootstrapResult : std::int32_t { Success, Failed, InProgress };

/// A start-up step: a component that the Bootstrapper runs to its end before the next.
class IBootstrap {
public:
    virtual ~IBootstrap() = default;

    /// Read once the routine has ended. Only Success lets start-up go on.
    virtual BootstrapResult Result() const = 0;
    virtual Task<> Bootstrap() = 0;
};
