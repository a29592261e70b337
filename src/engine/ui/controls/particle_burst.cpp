/*
 * Plays a short burst of particles that fly outward, sink, spin and fade. Play rolls the random
 * start values once, Animate advances the shared `age` frame by frame, and DrawContent computes
 * each particle's place from `age` alone, so nothing is integrated between frames. An empty
 * particle list means that there is nothing to draw.
 */
#include "engine/ui/controls/particle_burst.h"

#include <algorithm>

#include "engine/core/clock.h"
#include "engine/core/parse_number.h"
#include "engine/core/random.h"
#include "engine/render/draw_list.h"
#include "engine/tween/ease.h"
#include "engine/ui/element_registry.h"

REGISTER_ELEMENT(ParticleBurst);

namespace {
/// How far a particle has sunk by the end.
constexpr float FALL = 70;
} // namespace

ParticleBurst::ParticleBurst() {
    SetPickable(false);
}

void ParticleBurst::Play() {
    particles.clear();
    for (int i = 0; i < count; ++i) {
        const Vec2 heading = Affine::Rotation(Random::Range(0.0f, 360.0f)) * Vec2(1, 0);
        // Origin and velocity share one heading, so each particle flies away from the centre.
        // Origins reach at most half the box from it.
        particles.push_back({.Origin = Vec2(0.5f) + heading * Random::Range(0.0f, 0.5f),
                             .Velocity = heading * speed * Random::Range(0.3f, 1.0f),
                             .Spin = Random::Range(-540.0f, 540.0f),
                             .Size = size * Random::Range(0.6f, 1.3f)});
    }
    // The old animation must end first: it would advance the same `age` and clear the new
    // particles when it finished.
    playing.Stop();
    playing = Animate();
}

bool ParticleBurst::SetAttribute(std::string_view name, std::string_view value) {
    if (name == "count") return ParseNumber(value, count);
    if (name == "duration") return ParseNumber(value, duration) && duration > 0;
    if (name == "speed") return ParseNumber(value, speed);
    if (name == "size") return ParseNumber(value, size);
    if (name != "picture") return Element::SetAttribute(name, value);
    if (Sprite::Exists(value)) picture = Sprite::Load(value);
    return static_cast<bool>(picture);
}

void ParticleBurst::DrawContent(DrawList& list) {
    if (particles.empty()) return;
    const float progress = age / duration;
    // The air slows a particle evenly to a halt, so it gets half as far as it would at full speed.
    const float flight = Evaluate(Ease::OutQuad, progress) * duration / 2;
    // Sinking grows with the square of progress, as under gravity: halfway through it is 70 * 0.25
    // = 17.5.
    const Vec2 fall{0, FALL * progress * progress};
    BoxLook confetti;
    SpriteLook spark;
    confetti.Fill = spark.Tint = ResolvedColor(Style::Color);

    for (const Particle& particle : particles) {
        const Vec2 position = particle.Origin * Layout().Size() + particle.Velocity * flight + fall;
        // The 1 in the angle turns particles by their own spin from the first frame, so they don't
        // start out aligned. The fade is slow at first: halfway through, 1 - 0.125 = 0.875 is
        // left.
        list.Push(Affine::Translation(position) * Affine::Rotation(particle.Spin * (1 + flight)),
                  1 - Evaluate(Ease::InCubic, progress));
        const Vec2 half = Vec2(1, picture ? 1 : 0.6f) * particle.Size / 2.0f;
        if (picture) {
            list.DrawSprite(picture, Rect::FromCorners(-half, half), spark);
        } else {
            list.DrawBox(Rect::FromCorners(-half, half), confetti);
        }
        list.Pop();
    }
}

Task<> ParticleBurst::Animate() {
    for (age = 0; age < duration; age += Time::RealDelta()) {
        co_await NextFrame();
    }
    // With the list empty, DrawContent returns before it draws.
    particles.clear();
}
