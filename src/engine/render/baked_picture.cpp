/*
 * Stores a picture at several sizes and reads back one of them. Write compresses the bitmap,
 * halves it and repeats; Read steps over the frames before the wanted one without decompressing
 * them. No size is stored but the full one, so Read must round exactly as Halved does.
 */
#include "engine/render/baked_picture.h"

#include <fmt/core.h>
#include <zstd.h>

#include <algorithm>
#include <cstring>
#include <stdexcept>

#include "engine/core/files.h"

namespace {

// Checked before Read allocates, so a damaged size cannot ask for more than 1 GiB of pixels.
constexpr int LONGEST_SIDE = 16384;
constexpr int COMPRESSION_LEVEL = 3;

Bitmap Halved(const Bitmap& source) {
    constexpr std::ptrdiff_t CHANNELS = Bitmap::CHANNELS;
    Bitmap half{(source.Size + 1) / 2};
    half.Pixels.resize(CHANNELS * half.Size.x * half.Size.y);
    std::uint8_t* out = half.Pixels.data();
    const std::ptrdiff_t pitch = CHANNELS * source.Size.x;
    for (int y = 0; y < source.Size.y; y += 2) {
        const std::uint8_t* upper = source.Pixels.data() + y * pitch;
        // An odd last row is averaged with itself, as is an odd last column below: 5 by 3 pixels
        // become 3 by 2.
        const std::uint8_t* lower = y + 1 < source.Size.y ? upper + pitch : upper;
        for (std::ptrdiff_t left = 0; left < pitch; left += 2 * CHANNELS) {
            const std::ptrdiff_t right = std::min(left + CHANNELS, pitch - CHANNELS);
            for (int c = 0; c < CHANNELS; ++c) {
                *out++ =
                    std::uint8_t((upper[left + c] + upper[right + c] + lower[left + c] + lower[right + c] + 2) / 4);
            }
        }
    }
    return half;
}

} // namespace

// The file is the full size as two integers, then one Zstandard frame for each level.
void BakedPicture::Write(const std::filesystem::path& file, Bitmap bitmap) {
    std::string bytes(reinterpret_cast<const char*>(&bitmap.Size), sizeof bitmap.Size);
    // One pixel halves to one pixel, so even the smallest picture gets all seven frames.
    for (int halvings = 0; halvings <= MOST_HALVINGS; ++halvings, bitmap = Halved(bitmap)) {
        const std::size_t start = bytes.size(), room = ZSTD_compressBound(bitmap.Pixels.size());
        bytes.resize(start + room);
        const std::size_t length =
            ZSTD_compress(&bytes[start], room, bitmap.Pixels.data(), bitmap.Pixels.size(), COMPRESSION_LEVEL);
        if (ZSTD_isError(length)) throw std::runtime_error(fmt::format("{}: cannot compress it", file.native()));
        // Gives back what the worst-case bound reserved, so that the next frame follows directly.
        bytes.resize(start + length);
    }
    // Written only once every level is compressed, so a failure above leaves an existing file as
    // it was.
    Files::Write(file, bytes);
}

BakedPicture::Level BakedPicture::Read(const std::filesystem::path& file, int halvings) {
    const auto expect = [&](bool holds) {
        if (!holds) throw std::runtime_error(fmt::format("{}: the picture is damaged", file.native()));
    };
    const std::string bytes = Files::Read(file);
    glm::ivec2 fullSize{0, 0};
    expect(bytes.size() > sizeof fullSize);
    std::memcpy(&fullSize, bytes.data(), sizeof fullSize);
    expect(std::min(fullSize.x, fullSize.y) > 0 && std::max(fullSize.x, fullSize.y) <= LONGEST_SIDE);

    std::string_view frame, rest = std::string_view(bytes).substr(sizeof fullSize);
    for (int level = 0; level <= halvings; ++level) {
        const std::size_t length = ZSTD_findFrameCompressedSize(rest.data(), rest.size());
        // Also fails when more halvings are asked for than the file has frames.
        expect(!ZSTD_isError(length));
        frame = rest.substr(0, length);
        rest.remove_prefix(length);
    }

    const int step = 1 << halvings;
    // Rounding up once equals rounding up at each halving: 5 goes to 3 and then 2, and (5 + 3) / 4
    // is 2.
    const glm::ivec2 size = (fullSize + step - 1) / step;
    std::vector<std::uint8_t> pixels(std::size_t(size.x) * size.y * Bitmap::CHANNELS);
    // An error code is a huge number, so this one comparison catches failures and wrong sizes
    // alike.
    expect(ZSTD_decompress(pixels.data(), pixels.size(), frame.data(), frame.size()) == pixels.size());
    // A side of 5 halved twice is 2 pixels standing for 8, of which the picture covers 0.625.
    return {{size, std::move(pixels)}, Vec2(fullSize) / Vec2(size * step)};
}
