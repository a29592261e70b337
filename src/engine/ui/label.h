#pragma once

#include <functional>
#include <span>
#include <string>

#include "engine/localization/localized_string.h"
#include "engine/render/text_layout.h"
#include "engine/ui/element.h"

/// An element that shows text. In a document: text="as it stands", or key="entry" (of "MainStrings")
/// or key="Table/entry".
class Label : public Element {
public:
    Label();
    ~Label() override;

    std::string_view TypeName() const override { return "Label"; }

    const std::string& Text();
    /// Ends a binding.
    void SetText(std::string text);
    /// Shows the entry, now and after every change of language.
    void Bind(LocalizedString text);
    /// Catches up with a change of language.
    void RefreshBinding();
    void SetRichText(bool enabled);

    /// May recolour the glyphs whenever they are drawn, which is every frame.
    void SetGlyphHook(std::function<void(std::span<Glyph>)> hook);
    /// As of the last layout.
    const TextLayout& ShapedText();
    /// Where the top left of ShapedText is drawn, from the element's own.
    Vec2 TextOrigin();
    /// Characters from this one on are not drawn; -1 is no limit.
    void SetVisibleCharacters(int count);

    bool SetAttribute(std::string_view name, std::string_view value) override;
    std::optional<Vec2> MeasureContent(float availableWidth) override;
    void DrawContent(DrawList& list) override;

private:
    class Typesetting;

    void Show(std::string value);
    /// For the present text and style.
    Typesetting& Typeset();
    Vec2 Room() const;

    std::string text;
    std::optional<LocalizedString> binding;
    std::optional<int> bindingRevision;
    bool richText = true;
    int visibleCharacters = -1;
    std::function<void(std::span<Glyph>)> glyphHook;
    std::unique_ptr<Typesetting> typesetting;
};
