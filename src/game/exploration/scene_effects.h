#pragma once

#include <string>

#include "engine/scene/component.h"
#include "engine/tween/tween.h"

/// An endless pulse between the object's present scale and another.
class ScalingEffect : public Component {
public:
    void Play();

    void Read(const Data& data) override;

protected:
    void OnEnable() override { Play(); }
    void OnDisable() override { Tweens::KillOf(&Object()); }

private:
    float scale = 1;
    float duration = 1;
    Ease ease = Ease::InOutSine;
};

/// Shows the object's picture only once an interaction is completed: the open door of a safe.
/// Authored: "interaction", an id.
class AftermathPicture : public Component {
public:
    void Read(const Data& data) override { data.Read("interaction", interaction); }

protected:
    void Awake() override;

private:
    void OnCompleted(const std::string& id);

    std::string interaction;
};

/// One breath after another, with a random pause between. Once disabled it never breathes by itself again.
class BreathingEffect : public Component {
public:
    void Play();

    void Read(const Data& data) override;

protected:
    void Start() override;
    void Update() override;
    void OnDisable() override;

private:
    void BeginPause();

    float scale = 1.1f;
    float duration = 1;
    Vec2 intervalRange{0.5f, 1.5f};
    Ease ease = Ease::InOutSine;
    double lastTimePlayed = 0;
    float nextInterval = 0;
    bool isActive = false;
    Tween sequence;
};
