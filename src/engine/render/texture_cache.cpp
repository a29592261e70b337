/*
 * Turns a mesh's paints into regions on atlas pages, in the order of its pieces. Resolve first
 * clears wasteful pages, then starts the decodings that are missing, and only then waits for them
 * and uploads. Pictures are kept per size and go by the time they were last drawn, while bitmaps
 * go once nothing but the cache holds them. The isOnScreen flags carry one mesh's needs over to
 * the next Resolve; HasBetterSizes and Evict rely on them in between.
 */
#include "engine/render/texture_cache.h"

#include <algorithm>
#include <utility>

namespace {

// A larger page would save a few draw calls, but most of it would lie empty.
constexpr int PAGE_SIDE = 1024;
// A limit, not a reserve: the clearing comes when a Resolve begins with a seventh page in use.
constexpr int USUAL_PICTURE_PAGES = 6;
constexpr int USUAL_BITMAP_PAGES = 3;

constexpr double KEEP_UNDRAWN_SECONDS = 10;

bool IsReady(const PictureDecoder::Decoding& decoding) {
    // The wait of zero seconds only asks. Validity comes first, because a decoding without a
    // result to come must not be waited on.
    return decoding.valid() && decoding.wait_for(std::chrono::seconds(0)) == std::future_status::ready;
}

} // namespace

TextureCache::TextureCache(SDL_Renderer& renderer)
    : pictureAtlas(renderer, PAGE_SIDE),
      bitmapAtlas(renderer, PAGE_SIDE),
      picturePagesAllowed(USUAL_PICTURE_PAGES),
      bitmapPagesAllowed(USUAL_BITMAP_PAGES) {}

void TextureCache::Preload(const std::shared_ptr<const Sprite::Picture>& picture, double now) {
    const auto known = pictures.find(picture);
    if (known == pictures.end()) return PictureDecoder::ReadAhead(picture->Name);
    // Refreshes every size that is held, as it isn't known which one will be drawn. The maximum
    // keeps an older time from shortening a size's life.
    for (auto& [halvings, level] : known->second) level.lastDrawn = std::max(level.lastDrawn, now);
}

std::vector<const TextureRegion*> TextureCache::Resolve(const Mesh& mesh, Resizing resizing, double now) {
    // Has to come before any region is resolved: it drops entries, and pointers into them would
    // dangle.
    ClearWastefulPages();
    for (auto& [picture, levels] : pictures) {
        for (auto& [halvings, level] : levels) {
            // Stamps what the last mesh used and resets the flag for this one. A size that now
            // falls out of use thus lives 10 seconds from this call.
            if (std::exchange(level.isOnScreen, false)) level.lastDrawn = now;
        }
    }
    // A pass of its own, so that all decodings are running before the first is waited for. In one
    // loop with the next they would run one after another.
    for (const Mesh::Piece& piece : mesh.Pieces) {
        if (piece.With.Picture) Request(piece.With);
    }

    // The pointers lead into map entries, which stay in place while others are added, even when an
    // unordered_map rehashes.
    std::vector<const TextureRegion*> regions;
    regions.reserve(mesh.Pieces.size());
    for (const Mesh::Piece& piece : mesh.Pieces) {
        const Paint& paint = piece.With;
        regions.push_back(paint.Picture  ? &ResolvePicture(paint, resizing)
                          : paint.Pixels ? &ResolveBitmap(paint.Pixels)
                                         : nullptr);
    }

    // A frame that itself needs more pages than usual must not have them cleared again and again.
    if (picturePagesAllowed == 0) picturePagesAllowed = std::max(USUAL_PICTURE_PAGES, pictureAtlas.PageCount() + 1);
    // If the frame after a clearing fills 8 pages, 9 are allowed and a tenth brings the next
    // clearing. If it fills 1, the usual 3 apply.
    if (bitmapPagesAllowed == 0) bitmapPagesAllowed = std::max(USUAL_BITMAP_PAGES, bitmapAtlas.PageCount() + 1);
    return regions;
}

bool TextureCache::HasBetterSizes() const {
    for (const auto& [picture, levels] : pictures) {
        for (const auto& [halvings, level] : levels) {
            // A wanted size stays flagged and keeps its decoding while another stands in for it,
            // so a ready one here can be uploaded by the next Resolve.
            if (level.isOnScreen && IsReady(level.decoding)) return true;
        }
    }
    return false;
}

void TextureCache::Evict(double now) {
    for (auto& [picture, levels] : pictures) {
        std::erase_if(levels, [now](const auto& level) {
            // The time alone would not do: a size first wanted by the last mesh may still have 0
            // there, and only its flag keeps it.
            return !level.second.isOnScreen && now > level.second.lastDrawn + KEEP_UNDRAWN_SECONDS;
        });
    }
    std::erase_if(pictures, [](const auto& item) { return item.second.empty(); });
}

void TextureCache::Request(const Paint& paint) {
    // Many pieces may share a size, but only the first finds it new and starts a decoding.
    const auto [item, isNew] = pictures[paint.Picture].try_emplace(paint.Halvings);
    if (isNew) item->second.decoding = decoder.Decode(paint.Picture->Name, paint.Halvings);
    item->second.isOnScreen = true;
}

const TextureRegion& TextureCache::ResolvePicture(const Paint& paint, Resizing resizing) {
    Levels& levels = pictures[paint.Picture];
    Level& wanted = levels[paint.Halvings];
    // The result was taken earlier, so the region is final. That includes one without a texture,
    // so an unreadable picture isn't decoded again while its entry lives.
    if (!wanted.decoding.valid()) return wanted.region;

    if (resizing == Resizing::ShowOtherSize && !IsReady(wanted.decoding)) {
        // While a camera zooms, a moment's softness is better than a stall. A thumbnail can't stand in.
        for (const int halvings : {paint.Halvings - 1, paint.Halvings + 1}) {
            // For 2 halvings this tries 1, then 3. Looking up with find adds no empty level, and
            // the texture check passes over sizes that are still being decoded.
            const auto other = levels.find(halvings);
            if (other == levels.end() || !other->second.region.Texture) continue;
            other->second.isOnScreen = true;
            return other->second.region;
        }
    }

    // Blocks until the decoding is done, if it isn't yet.
    const BakedPicture::Level decoded = wanted.decoding.get();
    if (decoded.Image.Pixels.empty()) return wanted.region;
    wanted.region = pictureAtlas.Add(decoded.Image);
    Rect& uv = wanted.region.Uv;
    // Leaves out the part of the image that the picture doesn't cover. On an axis where uv runs
    // from 0.25 to 0.75 and half is covered, it now ends at 0.5.
    uv = Rect::FromCorners(uv.Min(), uv.Min() + uv.Size() * decoded.Covered);
    return wanted.region;
}

const TextureRegion& TextureCache::ResolveBitmap(const std::shared_ptr<const Bitmap>& bitmap) {
    const auto known = bitmaps.find(bitmap);
    if (known != bitmaps.end()) return known->second;
    hasNewBitmaps = true;
    return bitmaps.emplace(bitmap, bitmapAtlas.Add(*bitmap)).first->second;
}

// A page is freed only with its last region, so pages fill up with gaps. Past a limit they are all begun afresh.
void TextureCache::ClearWastefulPages() {
    if (std::exchange(hasNewBitmaps, false)) {
        // A count of 1 is the map's own key, so no paint uses the bitmap any more.
        std::erase_if(bitmaps, [](const auto& item) { return item.first.use_count() == 1; });
    }
    if (bitmapAtlas.PageCount() > bitmapPagesAllowed) {
        bitmaps.clear();
        bitmapPagesAllowed = 0;
    }
    if (pictureAtlas.PageCount() > picturePagesAllowed) {
        for (auto& [picture, levels] : pictures) {
            // Sizes without a place on a page stay, since dropping them would free none. Those
            // dropped are decoded again when a mesh requests them.
            std::erase_if(levels, [](const auto& level) { return level.second.region.IsOnPage; });
        }
        picturePagesAllowed = 0;
    }
}
