#pragma once

#include "engine/scene/component.h"

class DrawList;

/// Something drawn over the world in screen space: an interface document or a canvas.
class Overlay : public Component {
public:
    /// Higher is drawn later, and is asked first about the pointer.
    int SortingOrder = 0;

    /// The active and enabled ones.
    static std::vector<Ref<Overlay>> BackToFront();

    void Read(const Data& data) override { data.Read("sortingOrder", SortingOrder); }

    /// The list's transform is the identity: pixels from the top left.
    virtual void Draw(DrawList& list) = 0;
    /// Whether a press at this screen position is kept from the overlays below.
    virtual bool BlocksPointer(Vec2 /*screenPosition*/) const { return false; }
};
