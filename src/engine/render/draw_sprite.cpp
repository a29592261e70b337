/*
 * Turns a sprite into a grid of textured corners for the draw list. Each axis gets a list of cuts,
 * sliced for nine-slice borders and then feathered when the drawing is not upright, and the two
 * lists are crossed into rows of corners. A picture made of parts is split up instead, and its
 * parts come back through DrawSprite. A shine is a second grid over the same paint. Both grids use
 * one scratch vector, so the first must be handed to AddGrid before DrawShine refills it.
 */
#include <algorithm>
#include <cmath>

#include "engine/render/baked_picture.h"
#include "engine/render/draw_list.h"

namespace {

// Bilinear filtering starts to skip texels, and so to shimmer, as this nears 2.
constexpr float MOST_TEXELS_IN_PIXEL = 1.7f;

// In fractions of the picture's width.
constexpr float SHINE_HALF_WIDTH = 0.22f;
constexpr float SHINE_SLANT = 0.35f;
// Its alpha is zero in premultiplied form, so it adds light without covering what lies beneath.
constexpr Color SHINE_LIGHT{0.9f, 0.9f, 0.9f, 0};

/// The lines along one axis at which a picture is cut.
class Stops {
public:
    struct Stop {
        float position;
        float uv;
        float coverage = 1;
    };

    Stops(Stop first, Stop last) : stops{first, last} {}

    /// Keeps both ends from stretching. Borders are in the picture's units; ones too long for the room shrink.
    void Slice(float near, float far, float pictureLength, float scale) {
        if (near + far <= 0) return;
        const Stop first = stops[0], last = stops[1];
        // Borders of 10 and 10 at scale 2 want 40; with room for 15 the scale drops to 0.75 and
        // they meet at 7.5.
        scale = std::min(scale, (last.position - first.position) / (near + far));
        // A mirrored source has its uv running backwards, and the borders must step the same way.
        const float uvPerUnit = std::copysign(1 / pictureLength, last.uv - first.uv);
        count = 1;
        if (near > 0) stops[count++] = {first.position + near * scale, first.uv + near * uvPerUnit};
        if (far > 0) stops[count++] = {last.position - far * scale, last.uv - far * uvPerUnit};
        stops[count++] = last;
    }

    /// Fades both ends out over one pixel.
    void Feather(float halfPixel) {
        // Frees a slot at the front for the outer stop; Slice must come before this, as it takes
        // stops 0 and 1 for the ends.
        std::shift_right(stops.begin(), stops.end(), 1);
        count += 2;
        FeatherEnd(stops[0], stops[1], stops[2], halfPixel);
        FeatherEnd(stops[count - 1], stops[count - 2], stops[count - 3], -halfPixel);
    }

    std::span<const Stop> All() const { return {stops.data(), count}; }

private:
    static void FeatherEnd(Stop& outside, Stop& end, const Stop& next, float inwards) {
        outside = {end.position - inwards, end.uv, 0};
        // Stopping halfway to the next stop keeps the cuts in order on a picture thinner than a
        // pixel.
        const float t = std::min(std::abs(inwards / (next.position - end.position)), 0.5f);
        end = {Lerp(end.position, next.position, t), Lerp(end.uv, next.uv, t)};
    }

    // Room for two ends, two slice cuts and two feathered stops.
    std::array<Stop, 6> stops;
    std::size_t count = 2;
};

int HalvingsFor(Vec2 texelsInPixel) {
    // The lesser, or a card that is turning edge-on would blur along its full height.
    float density = std::min(std::abs(texelsInPixel.x), std::abs(texelsInPixel.y));
    int halvings = 0;
    // A density of 4 goes to 2 and then 1, which takes two halvings if the limit allows them.
    for (; density > MOST_TEXELS_IN_PIXEL && halvings < BakedPicture::MOST_HALVINGS; density /= 2) ++halvings;
    return halvings;
}

} // namespace

void DrawList::DrawSprite(const Sprite& sprite, const Rect& area, const SpriteLook& look) {
    if (!sprite || look.Tint.A <= 0 || !IsVisible(area)) return;
    const Sprite::Picture& picture = *sprite.picture;
    if (!picture.Parts.empty()) return DrawRow(picture, area, look);
    const Vec2 scale = PixelsPerUnit();

    Stops across({area.X, look.Source.X}, {area.XMax(), look.Source.XMax()});
    Stops down({area.Y, look.Source.Y}, {area.YMax(), look.Source.YMax()});
    across.Slice(look.Slice.Left, look.Slice.Right, picture.Size.x, look.SliceScale);
    down.Slice(look.Slice.Top, look.Slice.Bottom, picture.Size.y, look.SliceScale);
    if (!IsUpright()) {
        across.Feather(0.5f / scale.x);
        down.Feather(0.5f / scale.y);
    }

    // Drawing units for each unit of the picture; with slices, the scale of the borders decides
    // how sharp a copy is used.
    const Vec2 stretch =
        look.Slice == Insets{} ? area.Size() / (picture.Size * look.Source.Size()) : Vec2(look.SliceScale);
    const Paint paint{sprite.picture, HalvingsFor(picture.Scale / (stretch * scale))};
    const Color tint = Premultiplied(look.Tint);
    grid.clear();
    for (const auto& y : down.All()) {
        for (const auto& x : across.All()) {
            // The tint is premultiplied, so scaling all of it by the coverage fades it evenly.
            grid.push_back({{x.position, y.position}, {x.uv, y.uv}, tint * (x.coverage * y.coverage)});
        }
    }
    AddGrid(paint, grid, static_cast<int>(across.All().size()));

    if (look.Shine && *look.Shine > 0 && *look.Shine < 1) DrawShine(paint, area, look);
}

void DrawList::DrawRow(const Sprite::Picture& row, const Rect& area, const SpriteLook& look) {
    // If Source starts at 0.5 and is 0.5 wide, an area of 100 gives a whole row of 200 that starts
    // 100 to the left; the clip hides the rest.
    const Vec2 wholeSize = area.Size() / look.Source.Size();
    Vec2 corner = area.Min() - look.Source.Min() * wholeSize;
    PushClip(area);
    for (const Sprite& part : row.Parts) {
        const Vec2 size = part.Size() / row.Size * wholeSize;
        DrawSprite(part, Rect::FromCorners(corner, corner + size), {.Tint = look.Tint});
        corner.x += size.x;
    }
    Pop();
}

// The band is the picture once more, added as light, so it keeps to the picture's own shape.
void DrawList::DrawShine(const Paint& paint, const Rect& area, const SpriteLook& look) {
    // At 0 the band's right edge touches the top left corner; at 1 its middle is at 1.57 on top
    // and 1.22 below, so its left edge has just passed the bottom right corner.
    const float middleAtTop = Lerp(-SHINE_HALF_WIDTH, 1 + SHINE_SLANT + SHINE_HALF_WIDTH, *look.Shine);
    grid.clear();
    for (const float y : {0.0f, 1.0f}) {
        for (const float offset : {-1.0f, -0.4f, 0.4f, 1.0f}) {
            const Vec2 at{middleAtTop - y * SHINE_SLANT + offset * SHINE_HALF_WIDTH, y};
            grid.push_back({area.Min() + at * area.Size(), look.Source.Min() + at * look.Source.Size(),
                            std::abs(offset) < 1 ? SHINE_LIGHT * look.Tint.A : CLEAR});
        }
    }
    PushClip(area);
    AddGrid(paint, grid, 4);
    Pop();
}
