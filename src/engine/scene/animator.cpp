/*
 * Counts time into frames of the current state, and on entering a frame sets the tracks' pictures
 * before it calls the cues. Read must have filled the states before Play can find one. From then
 * on current points into the map, whose entries stay in place.
 */
#include "engine/scene/animator.h"

#include <algorithm>

#include "engine/core/clock.h"
#include "engine/scene/scene_template.h"

REGISTER_COMPONENT(Animator);

void Animator::State::Read(const Data& data) {
    data.Read("framesPerSecond", framesPerSecond);
    // Update's loop depends on it: with a negative rate it would never end.
    if (framesPerSecond <= 0) data.Fail("framesPerSecond must be above 0");

    for (const Data& item : data["tracks"].Items()) {
        Track& track = tracks.emplace_back();
        item.Read("renderer", track.renderer);
        item.Read("frames", track.frames);
        if (!track.renderer || track.frames.empty()) item.Fail("a track needs a renderer and frames");
        // The longest track sets the loop. Beside one of 4 frames, a track of 3 shows 0, 1, 2, 0,
        // and then both begin again.
        frameCount = std::max(frameCount, int(track.frames.size()));
    }
    for (const Data& item : data["events"].Items()) {
        Cue& cue = cues.emplace_back();
        item.Read("frames", cue.frames);
        item.Read("listeners", *cue.listeners);
    }
}

void Animator::Read(const Data& data) {
    data.Read("initial", initial);
    for (const auto& [name, state] : data["states"].Members()) states[name] = state.As<State>();
}

void Animator::Start() {
    for (const auto& [name, state] : states) {
        for (const Track& track : state.tracks) std::ranges::for_each(track.frames, &Sprite::Preload);
    }
    // A state that was played before Start is kept.
    if (!current && !initial.empty()) Play(initial);
}

void Animator::Play(std::string_view state) {
    const auto found = states.find(state);
    if (found == states.end()) return Log::Error("The animator of {} has no state \"{}\".", Object().Name, state);
    if (current == &found->second) return;

    currentName = state;
    current = &found->second;
    timeInFrame = 0;
    // Shows the first pictures and calls the cues of frame 0 within Play itself, without waiting
    // for an Update.
    EnterFrame(0);
}

void Animator::Update() {
    if (!current) return;
    timeInFrame += Time::Delta();
    // A long delta enters each frame on its way, so no cue is skipped: at 8 frames per second, 0.3
    // seconds make two steps and leave 0.05.
    while (timeInFrame >= 1 / current->framesPerSecond) {
        timeInFrame -= 1 / current->framesPerSecond;
        EnterFrame((frame + 1) % current->frameCount);
    }
}

void Animator::EnterFrame(int index) {
    frame = index;
    for (const Track& track : current->tracks) {
        if (track.renderer) track.renderer->Picture = track.frames[std::size_t(index) % track.frames.size()];
    }
    for (const Cue& cue : current->cues) {
        if (std::ranges::count(cue.frames, index) > 0) (*cue.listeners)();
    }
}
