#pragma once

#include <vector>

#include "engine/core/event.h"
#include "engine/core/task.h"
#include "engine/scene/component.h"

class Element;
class UiDocument;

/// Runs the start-up steps one after another behind the splash logo, and stops for good at one that fails.
class Bootstrapper : public Component {
public:
    Event<> OnBootstrapComplete;

    void Read(const Data& data) override;

private:
    void Awake() override;
    void Start() override;
    Task<> RunSteps();

    Ref<UiDocument> _splashScreen;
    std::vector<Ref<SceneObject>> _systemsToLoad;
    Ref<Element> _logo;
};
