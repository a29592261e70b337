#pragma once

#include "engine/render/picture.h"
#include "engine/scene/canvas/canvas.h"

enum class FillMethod { None, Horizontal, Vertical };
DATA_ENUM(FillMethod, None, Horizontal, Vertical)

/// How a picture meets a rectangle of another shape: distorted, whole, or cropped.
enum class ImageFit { Stretch, Contain, Cover };
DATA_ENUM(ImageFit, Stretch, Contain, Cover)

/// A picture on a canvas or, without one, a rectangle of its colour.
class CanvasImage : public CanvasGraphic {
public:
    Sprite Picture;
    ImageFit Fit = ImageFit::Stretch;
    bool Mirrored = false;
    /// Above 0, the rectangle is only a frame of that width.
    float FrameWidth = 0;

    /// A filled image shows only `FillAmount` of its rectangle, from its origin: 0 is left or bottom, 1 the other side.
    FillMethod Fill = FillMethod::None;
    int FillOrigin = 0;
    float FillAmount = 1;

    bool IsFilled() const { return Fill != FillMethod::None; }

    void Read(const Data& data) override;
    void Draw(DrawList& list, const Rect& area) override;

private:
    Rect FilledPart(const Rect& area) const;
    void DrawPicture(DrawList& list, const Rect& area) const;
};
