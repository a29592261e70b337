/*
 * Plays one sound through an OpenAL source that has its own low-pass filter, fade and queue of
 * buffers. A clip is queued whole in the constructor, while a stream is read in pieces by Update,
 * which has to be called regularly: it moves the fade, sets gain, pitch and filter, refills the
 * queue and starts the source. Nothing sounds before the first Update, and `ended` stops all
 * further work on the source.
 */
#include "engine/sound/voice.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#define AL_ALEXT_PROTOTYPES
#include <AL/al.h>
#include <AL/alext.h>

namespace {

// A stream is decoded over a second ahead, so that it plays on through a slow frame.
constexpr int STREAM_PIECE_FRAMES = 8192;
// 8 pieces of 8192 frames are 65536 frames, about 1.5 seconds at 44100 Hz.
constexpr size_t STREAM_PIECES = 8;

ALint Query(ALuint source, ALenum property) {
    ALint value = 0;
    alGetSourcei(source, property, &value);
    return value;
}

} // namespace

Voice::Voice(std::vector<float> tune) : semitones(std::move(tune)) {
    alGenSources(1, &source);
    alSourcei(source, AL_DIRECT_CHANNELS_SOFT, AL_TRUE);
    alGenFilters(1, &filter);
    alFilteri(filter, AL_FILTER_TYPE, AL_FILTER_LOWPASS);
}

Voice::Voice(const Clip& clip, std::vector<float> tune) : Voice(std::move(tune)) {
    // At least 1, because Pitch divides by it.
    clipFrames = std::max<size_t>(1, clip.Samples.size() / Clip::CHANNELS);
    Queue(clip);
}

// A single step of 0 semitones makes Pitch answer exp2(0) = 1, so a stream keeps its own pitch.
Voice::Voice(SoundFile file, bool looping) : Voice(std::vector{0.0f}) {
    stream = std::move(file);
    loops = looping;
}

Voice::~Voice() {
    // The source goes first, since OpenAL refuses to delete a buffer that is still queued on one.
    alDeleteSources(1, &source);
    alDeleteFilters(1, &filter);
    for (const ALuint buffer : buffers) alDeleteBuffers(1, &buffer);
}

void Voice::FadeIn(float seconds) {
    if (seconds <= 0) return;
    fade = 0;
    fadeSpeed = 1 / seconds;
}

void Voice::FadeOut(float seconds) {
    if (seconds <= 0)
        ended = true;
    else
        fadeSpeed = -1 / seconds;
}

void Voice::Update(float seconds, float gain, float treble) {
    fade = std::clamp(fade + fadeSpeed * seconds, 0.0f, 1.0f);
    if (IsFadingOut() && fade == 0) ended = true;
    if (ended) return;

    // Along a sine, two voices that cross-fade keep their joint loudness.
    alSourcef(source, AL_GAIN, gain * std::sin(fade * std::numbers::pi_v<float> / 2));
    alSourcef(source, AL_PITCH, Pitch());
    alFilterf(filter, AL_LOWPASS_GAINHF, treble);
    alSourcei(source, AL_DIRECT_FILTER, static_cast<ALint>(filter));

    // Asked before the refill: a source that ran dry just after it would replay its spent pieces.
    const bool playing = Query(source, AL_SOURCE_STATE) == AL_PLAYING;
    if (stream) Refill();
    if (playing) return;
    // A stream is over when the refill left nothing queued; a clip, when it has been started and
    // no longer plays. A stream that merely ran dry is started again below.
    ended = stream ? buffers.empty() : started;
    if (!ended) alSourcePlay(source);
    started = true;
}

void Voice::Queue(const Clip& clip) {
    ALuint buffer = 0;
    alGenBuffers(1, &buffer);
    alBufferData(buffer, AL_FORMAT_STEREO_FLOAT32, clip.Samples.data(),
                 static_cast<ALsizei>(clip.Samples.size() * sizeof(float)), clip.Rate);
    alSourceQueueBuffers(source, 1, &buffer);
    buffers.push_back(buffer);
}

void Voice::Refill() {
    for (ALint spent = Query(source, AL_BUFFERS_PROCESSED); spent > 0; --spent) {
        alSourceUnqueueBuffers(source, 1, &buffers.front());
        alDeleteBuffers(1, &buffers.front());
        buffers.pop_front();
    }
    while (buffers.size() < STREAM_PIECES) {
        const Clip piece = stream->Read(STREAM_PIECE_FRAMES);
        if (!piece.Samples.empty())
            Queue(piece);
        else if (loops)
            stream->Rewind();
        else
            return;
    }
}

float Voice::Pitch() const {
    const size_t last = semitones.size() - 1;
    const float along =
        static_cast<float>(Query(source, AL_SAMPLE_OFFSET)) / static_cast<float>(clipFrames) * static_cast<float>(last);
    // With semitones {0, 12, 0}, a quarter of the way gives along = 0.5, so step 0 and 6
    // semitones, a factor of 1.41. At the very end both indices stop at `last`.
    const size_t step = std::min(static_cast<size_t>(along), last);
    return std::exp2(std::lerp(semitones[step], semitones[std::min(step + 1, last)], along - static_cast<float>(step)) /
                     12);
}
