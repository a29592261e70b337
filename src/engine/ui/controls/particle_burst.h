#pragma once

#include "engine/core/task.h"
#include "engine/ui/element.h"

/// Throws sparks out of its own box, in its `color`. In a document: count="24" duration="0.9" speed="260"
/// size="12", and picture="..." for something other than paper confetti.
class ParticleBurst : public Element {
public:
    ParticleBurst();
    std::string_view TypeName() const override { return "ParticleBurst"; }

    /// Once, from the start.
    void Play();
    bool IsPlaying() const { return playing.IsRunning(); }

    bool SetAttribute(std::string_view name, std::string_view value) override;
    void DrawContent(DrawList& list) override;

private:
    struct Particle {
        /// As a fraction of the box.
        Vec2 Origin;
        Vec2 Velocity;
        float Spin;
        float Size;
    };

    Task<> Animate();

    Sprite picture;
    int count = 24;
    float duration = 0.9f;
    float speed = 260;
    float size = 12;
    std::vector<Particle> particles;
    float age = 0;
    Task<> playing;
};
