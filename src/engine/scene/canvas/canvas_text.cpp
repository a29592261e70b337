/*
 * Keeps a text, plain or localized, together with its wrapped layout, and renews each only when
 * what it was made from has changed. Draw asks Layout, which asks Text, so a new language, style
 * or width shows at the next draw.
 */
#include "engine/scene/canvas/canvas_text.h"

#include "engine/localization/localization.h"
#include "engine/render/draw_list.h"
#include "engine/scene/component_registry.h"

REGISTER_COMPONENT(CanvasText);

const std::string& CanvasText::Text() {
    if (!localized.IsEmpty() && localizedRevision != Localization::Revision()) {
        localizedRevision = Localization::Revision();
        text = localized.Text();
    }
    return text;
}

void CanvasText::SetText(std::string value) {
    localized = {};
    text = std::move(value);
}

void CanvasText::SetText(LocalizedString value) {
    localized = std::move(value);
    // Makes the next Text call look the text up, even if the language has stayed the same.
    localizedRevision = -1;
    text.clear();
}

const TextLayout& CanvasText::Layout(float width) {
    // Text() has to be called here, as it refreshes the field that is copied below.
    if (laidOut.text != Text() || laidOut.style != Style || laidOut.width != width) {
        laidOut = {text, Style, width};
        layout = TextLayout(text, Style, width);
    }
    return layout;
}

void CanvasText::Read(const Data& data) {
    CanvasGraphic::Read(data);
    if (const Data plain = data["text"]; plain.Exists()) SetText(plain.As<std::string>());
    // Read second, so it wins over a plain text when both are given.
    if (const Data key = data["localized"]; key.Exists()) SetText(key.As<LocalizedString>());
    data.Read("font", Style.Font);
    data.Read("size", Style.Size);
    data.Read("weight", Style.Weight);
    data.Read("italic", Style.Italic);
    data.Read("letterSpacing", Style.LetterSpacing);
    data.Read("lineHeight", Style.LineHeight);
    if (const Data align = data["align"]; align.Exists()) {
        // The names must keep the order of TextAlign, because the position is cast to it.
        Style.Align = TextAlign(ReadEnumPosition(align, "Left, Center, Right"));
    }
}

void CanvasText::Draw(DrawList& list, const Rect& area) {
    const TextLayout& lines = Layout(area.Width);
    // Lines taller than the area stick out equally at both ends: 140 in 100 begin 20 above it.
    list.DrawText(lines, {area.X, area.Center().y - lines.Size().y / 2},
                  {.Tint = Tint, .VisibleCharacters = VisibleCharacters});
}
