/*
 * Turns text into code points with a format for each. Parse keeps a list of the open tags;
 * whenever ParseTag recognises one, Apply updates the list and Combine works out the format for
 * the characters that follow. What ParseTag does not recognise stays in the text.
 */
#include "engine/render/rich_text.h"

#include <algorithm>
#include <map>

#include "engine/core/content.h"
#include "engine/core/log.h"
#include "engine/core/unicode.h"

namespace {

struct Tag {
    std::string Name;
    bool Closes = false;
    TextFormat Format;
};

// The file is read once, on first use. If reading fails midway, the styles read so far remain. An
// unknown name gives a format that changes nothing.
TextFormat NamedStyle(const std::string& name) {
    static const auto styles = [] {
        std::map<std::string, TextFormat> read;
        Guarded([&] {
            for (const auto& [key, style] : Content::ReadData("ui/text_styles.json").Members()) {
                style.Read("bold", read[key].Bold);
                style.Read("italic", read[key].Italic);
                style.Read("color", read[key].Tint);
            }
        });
        return read;
    }();
    const auto found = styles.find(name);
    return found == styles.end() ? TextFormat() : found->second;
}

/// From what stands between the brackets.
std::optional<Tag> ParseTag(std::string inside) {
    if (inside == "/b" || inside == "/i" || inside == "/color" || inside == "/style") {
        return Tag{inside.substr(1), true, {}};
    }
    // Makes color="red" and color=red the same.
    std::erase(inside, '"');
    Tag tag;
    tag.Name = inside.substr(0, inside.find('='));
    if (inside == "b") {
        tag.Format.Bold = true;
    } else if (inside == "i") {
        tag.Format.Italic = true;
    } else if (inside.starts_with("style=")) {
        // An unknown style still counts as a tag and vanishes from the text, whereas a colour that
        // can't be parsed leaves its brackets visible.
        tag.Format = NamedStyle(inside.substr(tag.Name.size() + 1));
    } else if (inside.starts_with("color=")) {
        tag.Format.Tint = Color::Parse(inside.substr(tag.Name.size() + 1));
        if (!tag.Format.Tint) return std::nullopt;
    } else {
        return std::nullopt;
    }
    return tag;
}

// Goes from the outermost tag to the innermost, so the last colour wins, but its alpha is
// multiplied by those around it: 0.5 within 0.5 gives 0.25.
TextFormat Combine(const std::vector<Tag>& openTags) {
    TextFormat format;
    for (const Tag& tag : openTags) {
        format.Bold |= tag.Format.Bold;
        format.Italic |= tag.Format.Italic;
        // Transparency accumulates, so a keyword inside text that is still hidden stays hidden.
        if (const auto& tint = tag.Format.Tint) format.Tint = tint->WithAlpha(tint->A * format.Tint.value_or(WHITE).A);
    }
    return format;
}

void Apply(const Tag& tag, std::vector<Tag>& openTags) {
    if (!tag.Closes) return openTags.push_back(tag);
    // Searches from the newest tag back, so a closing tag ends the latest of its name, even
    // beneath others: after "<b><i></b>" italic remains.
    const auto opener = std::ranges::find(openTags.rbegin(), openTags.rend(), tag.Name, &Tag::Name);
    // A reverse iterator's base() points one element past the one it denotes, hence the step back.
    if (opener != openTags.rend()) openTags.erase(std::prev(opener.base()));
}

} // namespace

RichText RichText::Plain(std::string_view text) {
    RichText plain{Unicode::Decode(text), {}};
    // Both members must stay equally long, as they are read by the same index.
    plain.Formats.resize(plain.Characters.size());
    return plain;
}

RichText RichText::Parse(std::string_view markup) {
    const std::u32string source = Unicode::Decode(markup);
    RichText text;
    std::vector<Tag> openTags;
    TextFormat format;
    for (std::size_t i = 0; i < source.size(); ++i) {
        // Stops at another "<" as well, so in "a < b <i>c" the first bracket is text and the
        // second still opens a tag.
        const auto end = source[i] == U'<' ? source.find_first_of(U"<>", i + 1) : source.npos;
        if (end != source.npos && source[end] == U'>') {
            if (const auto tag = ParseTag(Unicode::Encode(source.substr(i + 1, end - i - 1)))) {
                Apply(*tag, openTags);
                format = Combine(openTags);
                // The loop's own increment then steps past the ">".
                i = end;
                continue;
            }
        }
        text.Characters.push_back(source[i]);
        text.Formats.push_back(format);
    }
    return text;
}
