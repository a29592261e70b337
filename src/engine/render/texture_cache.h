#pragma once

#include <map>
#include <unordered_map>

#include "engine/render/atlas.h"
#include "engine/render/mesh.h"
#include "engine/render/picture_decoder.h"

/// Keeps what frames are painted with on the graphics card, and lets go of what they no longer use.
class TextureCache {
public:
    /// What to do about a picture that is on the card, but not at the size that a frame wants.
    enum class Resizing { Wait, ShowOtherSize };

    explicit TextureCache(SDL_Renderer& renderer);

    /// Keeps the picture on the card, or else fetches its file. It is decoded once a frame shows at what size.
    void Preload(const std::shared_ptr<const Sprite::Picture>& picture, double now);

    /// Uploads what the mesh needs, and answers each piece's region: none for plain colour. They are good until the
    /// next call. Pictures that are not there at all are decoded side by side and waited for, so none pops in.
    std::vector<const TextureRegion*> Resolve(const Mesh& mesh, Resizing resizing, double now);
    /// Whether a size has arrived for which the last mesh was given a stand-in.
    bool HasBetterSizes() const;

    /// Frees what has long gone undrawn. The last mesh counts as being drawn still.
    void Evict(double now);

private:
    /// One size of a picture.
    struct Level {
        /// Until it is uploaded.
        PictureDecoder::Decoding decoding;
        /// Has no texture if the picture can't be read.
        TextureRegion region;
        double lastDrawn = 0;
        bool isOnScreen = false;
    };
    /// By halvings.
    using Levels = std::map<int, Level>;

    void Request(const Paint& paint);
    const TextureRegion& ResolvePicture(const Paint& paint, Resizing resizing);
    const TextureRegion& ResolveBitmap(const std::shared_ptr<const Bitmap>& bitmap);
    void ClearWastefulPages();

    // Apart, because text comes and goes far more often than pictures do.
    Atlas pictureAtlas, bitmapAtlas;
    std::unordered_map<std::shared_ptr<const Sprite::Picture>, Levels> pictures;
    std::unordered_map<std::shared_ptr<const Bitmap>, TextureRegion> bitmaps;
    /// 0 from a clearing until the frame shows how many it needs.
    int picturePagesAllowed, bitmapPagesAllowed;
    bool hasNewBitmaps = false;
    PictureDecoder decoder;
};
