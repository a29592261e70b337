#pragma once

#include "engine/scene/component.h"

/// The keys that both debug components have: reload, time scale, focused element. Dead in a release build.
class DebugKeys : public Component {
protected:
    virtual void ReadOwnKeys() = 0;

private:
    void Update() final;
};

/// Adds the dumps of the localization state.
class BasicDebugOptions : public DebugKeys {
    void ReadOwnKeys() override;
};

/// Adds the key that steps through the interface sizes.
class DebugController : public DebugKeys {
    void ReadOwnKeys() override;
};
