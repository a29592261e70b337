#pragma once

#include <climits>
#include <string>

#include "engine/localization/localized_string.h"
#include "engine/render/text_layout.h"
#include "engine/scene/canvas/canvas.h"

/// Rich text on a canvas, wrapped to its rectangle's width and centred in its height.
class CanvasText : public CanvasGraphic {
public:
    static constexpr int ALL_CHARACTERS = INT_MAX;

    TextStyle Style{.Align = TextAlign::Center};
    /// Characters from this one on are laid out but not drawn.
    int VisibleCharacters = ALL_CHARACTERS;

    /// With its markup, in the selected language.
    const std::string& Text();
    void SetText(std::string value);
    /// From now on the text follows the language.
    void SetText(LocalizedString value);
    /// Empty for a plain text.
    const LocalizedString& Localized() const { return localized; }

    /// The present text, wrapped at that width.
    const TextLayout& Layout(float width);

    void Read(const Data& data) override;
    void Draw(DrawList& list, const Rect& area) override;

private:
    struct LayoutInput {
        std::string text;
        TextStyle style;
        float width = -1;
    };

    std::string text;
    LocalizedString localized;
    int localizedRevision = -1;
    TextLayout layout;
    LayoutInput laidOut;
};
