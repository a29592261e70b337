#include "engine/sound/sound_file.h"

#include <stdexcept>

#include <fmt/core.h>
#include <sndfile.h>

SoundFile::SoundFile(std::filesystem::path filePath) : path(std::move(filePath)), file(nullptr, sf_close) {
    SF_INFO info{};
    file.reset(sf_open(path.c_str(), SFM_READ, &info));
    if (!file) Fail(sf_strerror(nullptr));
    if (info.channels > 2) Fail("it is neither mono nor stereo");
    if (info.frames == 0) Fail("it is empty");
    channels = info.channels;
    rate = info.samplerate;
    length = info.frames;
}

Clip SoundFile::Read(int frames) {
    std::vector<float> decoded(std::size_t(frames) * channels);
    const sf_count_t read = sf_readf_float(file.get(), decoded.data(), frames);
    position += read;
    if (read < frames && position < length) Fail("it is cut short");

    // Mono goes to both sides here: left to OpenAL, it would be placed in space and come out quieter.
    Clip clip{std::vector<float>(read * Clip::CHANNELS), rate};
    for (sf_count_t frame = 0; frame < read; ++frame) {
        clip.Samples[2 * frame] = decoded[frame * channels];
        clip.Samples[2 * frame + 1] = decoded[frame * channels + channels - 1];
    }
    return clip;
}

Clip SoundFile::ReadAll() {
    // The length in a damaged file can be anything, so it never sizes the memory.
    Clip all{{}, rate};
    while (position < length) {
        const Clip piece = Read(rate);
        all.Samples.insert(all.Samples.end(), piece.Samples.begin(), piece.Samples.end());
    }
    return all;
}

void SoundFile::Rewind() {
    if (sf_seek(file.get(), 0, SEEK_SET) != 0) Fail("it cannot be rewound");
    position = 0;
}

void SoundFile::Fail(const char* reason) const {
    throw std::runtime_error(fmt::format("Cannot play {}: {}", path.string(), reason));
}
