#include "engine/render/texture_cache.h"

#include <algorithm>

namespace {

constexpr int PICTURE_PAGE_SIDE = 2048;
constexpr int BITMAP_PAGE_SIDE = 1024;
constexpr int USUAL_PAGES = 3;

constexpr double KEEP_UNDRAWN_SECONDS = 10;
constexpr double KEEP_DECODED_SECONDS = 1;

bool IsReady(const std::future<PictureDecoder::Levels>& decoding) {
    return decoding.valid() && decoding.wait_for(std::chrono::seconds(0)) == std::future_status::ready;
}

/// The lowest level stands for all below it.
int LevelFor(int halvings, const PictureDecoder::Levels& levels) {
    return std::min(halvings, static_cast<int>(levels.size()) - 1);
}

} // namespace

bool TextureCache::Entry::HasDecoded(int halvings) const {
    return !decoded.empty() && !decoded[LevelFor(halvings, decoded)].Pixels.empty();
}

TextureCache::TextureCache(SDL_Renderer& renderer)
    : pictureAtlas(renderer, PICTURE_PAGE_SIDE),
      bitmapAtlas(renderer, BITMAP_PAGE_SIDE),
      picturePagesAllowed(USUAL_PAGES),
      bitmapPagesAllowed(USUAL_PAGES) {}

void TextureCache::Preload(const std::shared_ptr<const Sprite::Picture>& picture, double now) {
    Entry& entry = pictures[picture];
    for (auto& [halvings, level] : entry.uploaded) level.lastDrawn = std::max(level.lastDrawn, now);
    if (!entry.uploaded.empty()) return;
    entry.keepDecodedUntil = now + KEEP_UNDRAWN_SECONDS;
    Request({picture});
}

std::vector<const TextureRegion*> TextureCache::Resolve(const Mesh& mesh, Resizing resizing, double now) {
    ClearWastefulPages();
    for (auto& [picture, entry] : pictures) {
        entry.hasStandIn = false;
        for (auto& [halvings, level] : entry.uploaded) {
            if (std::exchange(level.isOnScreen, false)) level.lastDrawn = now;
        }
    }
    for (const Mesh::Piece& piece : mesh.Pieces) {
        if (piece.With.Picture) Request(piece.With);
    }

    std::vector<const TextureRegion*> regions;
    regions.reserve(mesh.Pieces.size());
    for (const Mesh::Piece& piece : mesh.Pieces) {
        const Paint& paint = piece.With;
        regions.push_back(paint.Picture  ? &ResolvePicture(paint, resizing, now)
                          : paint.Pixels ? &ResolveBitmap(paint.Pixels)
                                         : nullptr);
    }

    // A frame that itself needs more pages than usual must not have them cleared again and again.
    if (picturePagesAllowed == 0) picturePagesAllowed = std::max(USUAL_PAGES, pictureAtlas.PageCount() + 1);
    if (bitmapPagesAllowed == 0) bitmapPagesAllowed = std::max(USUAL_PAGES, bitmapAtlas.PageCount() + 1);
    return regions;
}

bool TextureCache::HasBetterSizes() const {
    return std::ranges::any_of(
        pictures, [](const auto& item) { return item.second.hasStandIn && IsReady(item.second.decoding); });
}

void TextureCache::Evict(double now) {
    for (auto item = pictures.begin(); item != pictures.end();) {
        Entry& entry = item->second;
        std::erase_if(entry.uploaded, [now](const auto& level) {
            return !level.second.isOnScreen && now > level.second.lastDrawn + KEEP_UNDRAWN_SECONDS;
        });
        const bool keepsDecoded = entry.hasStandIn || now <= entry.keepDecodedUntil;
        if (!keepsDecoded) {
            entry.decoded.clear();
            entry.decoding = {};
        }
        item = keepsDecoded || entry.isUnreadable || !entry.uploaded.empty() ? std::next(item) : pictures.erase(item);
    }
}

void TextureCache::Request(const Paint& paint) {
    Entry& entry = pictures[paint.Picture];
    if (entry.uploaded.contains(paint.Halvings) || entry.HasDecoded(paint.Halvings)) return;
    if (!entry.decoding.valid() && !entry.isUnreadable) entry.decoding = decoder.Decode(paint.Picture->Name);
}

const TextureRegion& TextureCache::ResolvePicture(const Paint& paint, Resizing resizing, double now) {
    static const TextureRegion NOTHING;
    Entry& entry = pictures[paint.Picture];
    const auto show = [](Level& level) -> const TextureRegion& {
        level.isOnScreen = true;
        return level.region;
    };
    const auto nearest = std::ranges::min_element(
        entry.uploaded, {}, [&](const auto& level) { return std::abs(level.first - paint.Halvings); });
    if (nearest != entry.uploaded.end() && nearest->first == paint.Halvings) return show(nearest->second);

    if (!entry.HasDecoded(paint.Halvings) && entry.decoding.valid()) {
        // While a camera zooms, a moment's softness is better than a stall. A thumbnail can't stand in.
        const bool canStandIn = nearest != entry.uploaded.end() && nearest->first <= paint.Halvings + 1;
        if (resizing == Resizing::ShowOtherSize && canStandIn && !IsReady(entry.decoding)) {
            entry.hasStandIn = true;
            return show(nearest->second);
        }
        entry.decoded = entry.decoding.get();
        entry.isUnreadable = entry.decoded.empty();
    }
    if (!entry.HasDecoded(paint.Halvings)) return NOTHING;
    entry.keepDecodedUntil = now + KEEP_DECODED_SECONDS;

    const int halvings = LevelFor(paint.Halvings, entry.decoded);
    Bitmap& bitmap = entry.decoded[halvings];
    TextureRegion region = pictureAtlas.Add(bitmap);
    // Halving rounds up, so the picture may end short of the level's last pixels.
    const Vec2 covered = Vec2(entry.decoded[0].Size) / Vec2(bitmap.Size * (1 << halvings));
    region.Uv = Rect::FromCorners(region.Uv.Min(), region.Uv.Min() + region.Uv.Size() * covered);
    if (!region.IsOnPage) bitmap.Pixels = std::vector<std::uint8_t>();
    return show(entry.uploaded[paint.Halvings] = {std::move(region)});
}

const TextureRegion& TextureCache::ResolveBitmap(const std::shared_ptr<const Bitmap>& bitmap) {
    const auto known = bitmaps.find(bitmap);
    if (known != bitmaps.end()) return known->second;
    return bitmaps.emplace(bitmap, bitmapAtlas.Add(*bitmap)).first->second;
}

// A page is freed only with its last region, so pages fill up with gaps. Past a limit they are all begun afresh.
void TextureCache::ClearWastefulPages() {
    std::erase_if(bitmaps, [](const auto& item) { return item.first.use_count() == 1; });
    if (bitmapAtlas.PageCount() > bitmapPagesAllowed) {
        bitmaps.clear();
        bitmapPagesAllowed = 0;
    }
    if (pictureAtlas.PageCount() > picturePagesAllowed) {
        for (auto& [picture, entry] : pictures) {
            std::erase_if(entry.uploaded, [](const auto& level) { return level.second.region.IsOnPage; });
        }
        picturePagesAllowed = 0;
    }
}
