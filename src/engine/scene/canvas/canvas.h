#pragma once

#include "engine/scene/overlay.h"

/// Draws the objects below its own over the whole screen: parents before children, siblings in order.
/// Its units count from the middle of the screen with y up, and are pixels unless it has a CanvasScaler.
class Canvas : public Overlay {
public:
    /// Pixels per unit.
    float ScaleFactor() const;
    Rect LocalRect() const;
    /// The screen pixels that it covers.
    Rect PixelRect() const;
    Affine LocalToScreen() const;

    void Draw(DrawList& list) override;
    bool BlocksPointer(Vec2 screenPosition) const override;
};

/// Scales the canvas on its object with the screen.
class CanvasScaler : public Component {
public:
    Vec2 ReferenceResolution{1920, 1080};
    /// 0 keeps the reference width, 1 the reference height.
    float MatchWidthOrHeight = 0;

    float ScaleFactor() const;
    void Read(const Data& data) override;
};

/// Fades its object and all below it together.
class CanvasGroup : public Component {
public:
    float Alpha = 1;
    bool Interactable = true;
    /// When false, the pointer passes through all of them.
    bool BlocksPointer = true;

    void Read(const Data& data) override;
};

/// Cuts off what is below its object at the edges of its rectangle, moved in by `Padding`.
class RectMask : public Component {
public:
    Insets Padding;

    void Read(const Data& data) override { data.Read("padding", Padding); }
};

/// Something that a canvas draws in its object's LayoutRect.
class CanvasGraphic : public Component {
public:
    Color Tint = WHITE;
    /// Keeps presses from the overlays below.
    bool IsPointerTarget = false;

    void Read(const Data& data) override;
    /// `area` is the rectangle around the pivot, with y down as in every draw list.
    virtual void Draw(DrawList& list, const Rect& area) = 0;
};
