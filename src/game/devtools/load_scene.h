#pragma once

#include <string>

#include "engine/scene/component.h"

enum class LoadSceneMode {
    /// Replaces the open scenes.
    Single,
    /// Adds to them.
    Additive,
};
DATA_ENUM(LoadSceneMode, Single, Additive)

/// Loads a scene when an event of the present one asks for it: "LoadScene.Load".
class LoadScene : public Component {
public:
    void Load();
    void Read(const Data& data) override;

private:
    std::string sceneName;
    LoadSceneMode loadSceneMode = LoadSceneMode::Single;
};
