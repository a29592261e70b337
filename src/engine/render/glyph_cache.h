#pragma once

#include <memory>
#include <unordered_map>

#include "engine/render/bitmap.h"

/// White pictures of glyphs, made when they are first asked for.
class GlyphCache {
public:
    struct Key {
        int Face = 0;
        unsigned Index = 0;
        float PixelSize = 0;
        /// How far into its pixel the glyph's origin lies, from the left.
        float Shift = 0;

        bool operator==(const Key&) const = default;
    };

    struct Picture {
        std::shared_ptr<const Bitmap> Pixels;
        /// In pixels, from the corner of the origin's pixel.
        Rect Area;
    };

    static GlyphCache& Instance();

    /// Valid until the next call.
    const Picture& Get(const Key& key);

private:
    struct Hash {
        std::size_t operator()(const Key& key) const noexcept;
    };

    std::unordered_map<Key, Picture, Hash> pictures;
    std::size_t bytes = 0;
};
