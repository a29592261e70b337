/*
 * Holds three independent effects for scene objects: a steady pulse, breaths with random pauses,
 * and a picture that shows after an interaction. The first runs as one endless tween; the second
 * is polled in Update, which starts a breath once the last one is over and its pause has passed.
 * The third waits for an event with its id.
 */
#include "game/exploration/scene_effects.h"

#include "engine/core/clock.h"
#include "engine/core/random.h"
#include "engine/scene/component_registry.h"
#include "engine/scene/object_tweens.h"
#include "engine/scene/sprite_renderer.h"
#include "game/exploration/interaction_state_manager.h"

REGISTER_COMPONENT(ScalingEffect);
REGISTER_COMPONENT(BreathingEffect);
REGISTER_COMPONENT(AftermathPicture);

void ScalingEffect::Read(const Data& data) {
    data.Read("scale", scale);
    data.Read("duration", duration);
    data.Read("ease", ease);
}

void ScalingEffect::Play() {
    // The tween isn't stored; OnDisable ends it by killing those of the object.
    ScaleTo(&Object(), scale, duration, ease).SetLoops(FOREVER, LoopType::Yoyo);
}

void BreathingEffect::Read(const Data& data) {
    data.Read("scale", scale);
    data.Read("duration", duration);
    data.Read("intervalRange", intervalRange);
    data.Read("ease", ease);
}

void BreathingEffect::Start() {
    isActive = true;
    // A pause comes first, so objects that start together don't breathe in step.
    BeginPause();
}

void BreathingEffect::Update() {
    if (isActive && !sequence.IsActive() && Time::Now() - lastTimePlayed > nextInterval) Play();
}

void BreathingEffect::OnDisable() {
    sequence.Kill();
    // Only Start sets this again, so enabling the component later doesn't resume the breathing.
    isActive = false;
}

void BreathingEffect::Play() {
    sequence.Kill();
    // The duration counts for each direction. By default that is 1 second up to 1.1 and 1 second
    // back to 1, then a pause of 0.5 to 1.5 seconds: a breath about every 2.5 to 3.5 seconds.
    sequence = Sequence()
                   .Append(ScaleTo(&Object(), scale, duration, ease))
                   .Append(ScaleTo(&Object(), 1.0f, duration, ease))
                   .SetLink(this)
                   .OnComplete([this] { BeginPause(); });
}

void BreathingEffect::BeginPause() {
    lastTimePlayed = Time::Now();
    nextInterval = Random::Range(intervalRange.x, intervalRange.y);
}

void AftermathPicture::Awake() {
    Get<SpriteRenderer>()->SetEnabled(false);
    InteractionStateManager::Instance()->OnInteractionCompleted.Add(this, &AftermathPicture::OnCompleted);
    // Listens to both events, so the picture also shows for an interaction that was completed in
    // an earlier session and is loaded.
    InteractionStateManager::Instance()->OnInteractionLoadCompleted.Add(this, &AftermathPicture::OnCompleted);
}

void AftermathPicture::OnCompleted(const std::string& id) {
    if (id == interaction) Get<SpriteRenderer>()->SetEnabled(true);
}
