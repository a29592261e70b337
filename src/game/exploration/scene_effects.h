#pragma once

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
