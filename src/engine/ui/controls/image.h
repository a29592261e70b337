#pragma once

#include "engine/ui/element.h"

/// Shows a picture, whole and undistorted, in the background tint. Unless sized it is as large as the picture.
/// In a document: picture="props/piano".
class Image : public Element {
public:
    std::string_view TypeName() const override { return "Image"; }

    const Sprite& Picture() const { return picture; }
    void SetPicture(const Sprite& sprite);

    bool SetAttribute(std::string_view name, std::string_view value) override;
    std::optional<Vec2> MeasureContent(float availableWidth) override;
    void DrawContent(DrawList& list) override;

private:
    Sprite picture;
};
