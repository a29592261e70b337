#pragma once

#include <cstdint>

#include "engine/core/application.h"
#include "engine/sound/sound_engine.h"

/// The machine as the frame loop sees it.
class Host : public HostServices {
public:
    /// Answers the real seconds since the frame before.
    virtual double WaitForNextFrame() = 0;
    /// Hands on what the window and the devices have reported.
    virtual void PollDevices() = 0;
    virtual std::uint32_t RandomSeed() const = 0;
    virtual SoundOutput Sound() const { return SoundOutput::Speakers; }

    void Quit() final { quitRequested = true; }
    bool IsQuitRequested() const { return quitRequested; }

private:
    bool quitRequested = false;
};
