/*
 * Reads an Ogg Theora video and hands out its frames as RGBA bitmaps, strictly forward. The
 * constructor loads the whole file into libogg's sync buffer and reads the header packets, which
 * yield the decoder. From then on NextFrame takes one packet at a time, pulling in pages as it
 * needs them, and feeds it to the decoder. Picture converts the decoder's current planes only on
 * request and keeps the result until a differing frame arrives. There is no way back to an earlier
 * frame, so a second showing needs a new object.
 */
#include "engine/video/video_file.h"

#include <SDL.h>
#include <fmt/core.h>
#include <theora/theoradec.h>

#include <algorithm>
#include <stdexcept>
#include <utility>

#include "engine/core/files.h"

namespace {
constexpr int HEADER_PACKETS = 3;
constexpr unsigned LONGEST_SIDE = 4096;
constexpr double MOST_FRAMES_A_SECOND = 240;
} // namespace

struct VideoFile::Impl {
    explicit Impl(std::filesystem::path file) : file(std::move(file)) {
        ogg_sync_init(&pages);
        th_info_init(&info);
        th_comment_init(&comment);
    }

    // Also runs after an Open that threw halfway: decoder and setup may still be null and the
    // stream zeroed, which these calls accept.
    ~Impl() {
        th_decode_free(decoder);
        th_setup_free(setup);
        th_comment_clear(&comment);
        th_info_clear(&info);
        ogg_stream_clear(&stream);
        ogg_sync_clear(&pages);
    }

    [[noreturn]] void Fail(std::string_view problem) const {
        throw std::runtime_error(fmt::format("{}: {}", file.string(), problem));
    }

    void Open() {
        const std::string bytes = Files::Read(file);
        const long size = std::ssize(bytes);
        // ogg_sync_buffer makes room for size bytes and returns where to put them; ogg_sync_wrote
        // then declares them valid.
        std::ranges::copy(bytes, ogg_sync_buffer(&pages, size));
        ogg_sync_wrote(&pages, size);

        // The pictures are the file's first stream.
        ogg_page page = NextPage();
        ogg_stream_init(&stream, ogg_page_serialno(&page));
        ogg_stream_pagein(&stream, &page);
        // A positive result means a header was read. Zero would already be picture data and a
        // negative one an error, so both are refused.
        for (int i = 0; i < HEADER_PACKETS; ++i) {
            ogg_packet packet = NextPacket();
            if (th_decode_headerin(&info, &comment, &setup, &packet) <= 0) Fail("not a Theora video");
        }

        // The lowest bit of the OR is set if one of the four is odd: 0, 8, 640 and 361 give an odd
        // value. The colour planes of 4:2:0 are half as wide and high, so odd offsets or sizes
        // could not be halved exactly.
        const bool isEven = (info.pic_x | info.pic_y | info.pic_width | info.pic_height) % 2 == 0;
        // The rate is compared without a division: 30000/1001 passes because 30000 is at most 240
        // * 1001 = 240240.
        const bool isSupported = info.pixel_fmt == TH_PF_420 && isEven &&
                                 std::max(info.frame_width, info.frame_height) <= LONGEST_SIDE &&
                                 info.fps_numerator <= MOST_FRAMES_A_SECOND * info.fps_denominator;
        if (isSupported) decoder = th_decode_alloc(&info, setup);
        if (!decoder) Fail("the size, frame rate or pixel format is not supported");
    }

    ogg_page NextPage() {
        ogg_page page;
        // The whole file is in the buffer already, so a request for more data is as final as a gap
        // between pages.
        if (ogg_sync_pageout(&pages, &page) != 1) Fail("the file is damaged or cut short");
        return page;
    }

    ogg_packet NextPacket() {
        ogg_packet packet;
        // A status of 0 means that the packet needs another page, a negative one that data was
        // lost in between.
        for (int status; (status = ogg_stream_packetout(&stream, &packet)) != 1;) {
            if (status < 0) Fail("a part of the video is missing");
            ogg_page page = NextPage();
            ogg_stream_pagein(&stream, &page); // refuses the pages of other streams
        }
        // Noted while the last packet is read, so that NextFrame stops before it asks for a page
        // that does not exist.
        hasEnded = packet.e_o_s;
        return packet;
    }

    /// The visible part of the three planes, one after the other.
    std::vector<unsigned char> PackedPlanes() const {
        th_ycbcr_buffer planes;
        th_decode_ycbcr_out(decoder, planes);
        std::vector<unsigned char> packed;
        // One full plane and two of a quarter the size: 640 x 360 takes 345600 bytes.
        packed.reserve(info.pic_width * info.pic_height * 3 / 2);
        for (const th_img_plane& plane : planes) {
            // In a frame 640 wide, the brightness plane gives 1 and the colour planes, 320 wide,
            // give 2.
            const int shrink = static_cast<int>(info.frame_width) / plane.width;
            const glm::ivec2 corner = glm::ivec2(info.pic_x, info.pic_y) / shrink;
            const glm::ivec2 size = glm::ivec2(info.pic_width, info.pic_height) / shrink;
            for (int y = 0; y < size.y; ++y) {
                // Rows lie stride bytes apart, which need not be the plane's width, so each is
                // copied on its own.
                const unsigned char* row = plane.data + std::ptrdiff_t{corner.y + y} * plane.stride + corner.x;
                packed.insert(packed.end(), row, row + size.x);
            }
        }
        return packed;
    }

    Bitmap Convert() const {
        Bitmap bitmap{{info.pic_width, info.pic_height}};
        const int pitch = bitmap.Size.x * Bitmap::CHANNELS;
        bitmap.Pixels.resize(static_cast<std::size_t>(pitch) * bitmap.Size.y);
        SDL_SetYUVConversionMode(SDL_YUV_CONVERSION_BT601); // Theora's at every size
        // SDL gets only the brightness pitch and derives the colour planes' place and pitch from
        // it, so the planes must be packed without gaps. The temporary vector lives until the call
        // has returned.
        if (SDL_ConvertPixels(bitmap.Size.x, bitmap.Size.y, SDL_PIXELFORMAT_IYUV, PackedPlanes().data(), bitmap.Size.x,
                              SDL_PIXELFORMAT_RGBA32, bitmap.Pixels.data(), pitch) != 0) {
            Fail(SDL_GetError());
        }
        return bitmap;
    }

    std::filesystem::path file;
    ogg_sync_state pages{};
    ogg_stream_state stream{};
    th_info info{};
    th_comment comment{};
    th_setup_info* setup = nullptr;
    th_dec_ctx* decoder = nullptr;
    bool hasEnded = false;
    /// Colours are converted only for frames that someone looks at.
    bool isPictureStale = false;
    std::shared_ptr<const Bitmap> picture;
};

VideoFile::VideoFile(const std::filesystem::path& file) : impl(std::make_unique<Impl>(file)) {
    // If this throws, the impl member is already complete and its destructor releases what was set
    // up so far.
    impl->Open();
}

VideoFile::~VideoFile() = default;

double VideoFile::FrameSeconds() const {
    // The inverse of the frame rate: 25/1 gives 0.04 seconds.
    return static_cast<double>(impl->info.fps_denominator) / impl->info.fps_numerator;
}

// The last packet sets hasEnded but is still decoded and reported with true; only the call after
// it returns false.
bool VideoFile::NextFrame() {
    if (impl->hasEnded) return false;
    const ogg_packet packet = impl->NextPacket();
    const int status = th_decode_packetin(impl->decoder, &packet, nullptr);
    if (status < 0) impl->Fail("a frame is damaged");
    // Adds to the flag instead of setting it: a repeated frame must not hide a new one that was
    // decoded before it and never looked at.
    impl->isPictureStale |= status != TH_DUPFRAME;
    return true;
}

std::shared_ptr<const Bitmap> VideoFile::Picture() {
    // Makes a new bitmap instead of writing into the old one, so callers that still hold an
    // earlier picture see no change.
    if (std::exchange(impl->isPictureStale, false)) impl->picture = std::make_shared<Bitmap>(impl->Convert());
    return impl->picture;
}
