#pragma once

#include <optional>
#include <string>

#include "engine/scene/canvas/canvas.h"

/// The outlined shape of a speech bubble or caption. It sizes itself to the texts of its children, which it
/// stacks, and keeps inside its panel, so that one layout serves every language.
class ComicBalloon : public CanvasGraphic {
public:
    /// Happens by itself whenever a text has changed.
    void FitToText();

    void Read(const Data& data) override;
    void Draw(DrawList& list, const Rect& area) override;

private:
    void LateUpdate() override;

    void KeepInsidePanel();
    void DrawTail(DrawList& list, const Rect& area, float inset, Color color) const;

    float maxWidth = 520;
    Vec2 padding{34, 22};
    float radius = 44;
    float outline = 4;
    Color ink = BLACK;
    /// Where the speaker is, downwards from the panel's top left corner. A caption has no tail.
    std::optional<Vec2> pointsTo;

    std::optional<std::string> fittedText;
    std::optional<Vec2> authoredPosition;
};
