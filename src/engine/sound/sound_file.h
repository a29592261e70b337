#pragma once

#include <filesystem>
#include <memory>
#include <vector>

struct sf_private_tag;

/// Decoded sound, as interleaved stereo.
struct Clip {
    static constexpr int CHANNELS = 2;

    std::vector<float> Samples;
    int Rate = 0;
};

/// Decodes a sound file piece by piece. A missing or damaged file throws an error that names it.
class SoundFile {
public:
    explicit SoundFile(std::filesystem::path path);

    /// The next `frames` frames: fewer at the end, then none.
    Clip Read(int frames);
    Clip ReadAll();
    void Rewind();

private:
    [[noreturn]] void Fail(const char* reason) const;

    std::filesystem::path path;
    std::unique_ptr<sf_private_tag, int (*)(sf_private_tag*)> file;
    int channels = 0;
    int rate = 0;
    long long length = 0;
    long long position = 0;
};
