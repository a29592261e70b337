/*
 * Describes pictures from the start tag of their SVG source, without touching pixels. Load asks
 * the cache first; on a miss, Describe gets the tag from ReadRootTag and picks size, pivot and
 * scale out of it with NumbersOf. Sprites own the descriptions and the cache merely watches them,
 * so loads of one name share a description for as long as something holds it. The cache and the
 * preload queue have no lock, so their users must keep to one thread.
 */
#include "engine/render/picture.h"

#include <charconv>
#include <fstream>
#include <map>
#include <utility>

#include "engine/core/content.h"
#include "engine/core/log.h"

namespace {

// Both as in cmake/bake_picture.cmake.
constexpr float DEFAULT_SCALE = 1.5f;
constexpr std::size_t LONGEST_HEAD = 4096;

// An entry outlives its picture: lock() then yields null, and Load describes the picture anew. The
// transparent comparison lets find take a string_view without building a string.
std::map<std::string, std::weak_ptr<const Sprite::Picture>, std::less<>> pictures;
// Owning pointers, so a picture stays alive until TakePreloads hands it over, even if its last
// sprite has gone.
std::vector<std::shared_ptr<const Sprite::Picture>> preloads;

std::string SourceOf(std::string_view name) {
    return fmt::format("art/{}.svg", name);
}

/// The text of the <svg> start tag. The rest of the file, which may be large, is the bake's business.
std::string ReadRootTag(const std::string& source) {
    std::ifstream file(Content::Path(source));
    if (!file) throw DataError(fmt::format("{}: there is no such picture", source));
    std::string head(LONGEST_HEAD, '\0');
    file.read(head.data(), LONGEST_HEAD);
    const std::size_t start = head.find("<svg");
    // If no ">" turns up within the head, the count comes out huge and substr stops at the head's
    // end.
    return start == std::string::npos ? "" : head.substr(start, head.find('>', start) - start);
}

/// The numbers that an attribute's value begins with.
std::vector<float> NumbersOf(std::string_view tag, std::string_view attribute) {
    const std::string key = fmt::format("{}=", attribute);
    std::size_t at = tag.find(key);
    // Not the end of a longer name, as in "stroke-width".
    while (at != std::string_view::npos && tag[at - 1] > ' ') at = tag.find(key, at + 1);
    if (at == std::string_view::npos) return {};

    std::vector<float> numbers;
    // The extra 1 skips the opening quote. The value "0 0 40 20" gives four numbers, while "40px"
    // gives 40 and then stops at the "p", which is no number.
    for (at += key.size() + 1; (at = tag.find_first_not_of(" ,", at)) != std::string_view::npos;) {
        float number = 0;
        const auto [end, error] = std::from_chars(tag.data() + at, tag.data() + tag.size(), number);
        if (error != std::errc()) break;
        numbers.push_back(number);
        at = static_cast<std::size_t>(end - tag.data());
    }
    return numbers;
}

Sprite::Picture Describe(std::string_view name) {
    const std::string tag = ReadRootTag(SourceOf(name));
    const auto width = NumbersOf(tag, "width"), height = NumbersOf(tag, "height"), viewBox = NumbersOf(tag, "viewBox");
    const auto pivot = NumbersOf(tag, "data-pivot"), scale = NumbersOf(tag, "data-scale");

    Sprite::Picture picture{.Name = std::string(name), .Scale = scale.empty() ? DEFAULT_SCALE : scale[0]};
    if (viewBox.size() == 4) picture.Size = {viewBox[2], viewBox[3]};
    // An explicit width and height win over the size from the viewBox.
    if (!width.empty() && !height.empty()) picture.Size = {width[0], height[0]};
    // Negated so that a NaN, which from_chars accepts, is refused too.
    if (!(picture.Size.x > 0 && picture.Size.y > 0)) {
        throw DataError(fmt::format("{}: the <svg> element needs a width and a height", SourceOf(name)));
    }
    const Rect units = viewBox.size() == 4 ? Rect{viewBox[0], viewBox[1], viewBox[2], viewBox[3]}
                                           : Rect::FromCorners({0, 0}, picture.Size);
    // With a viewBox of "10 0 40 20", a pivot of "30 20" becomes ((30 - 10) / 40, 20 / 20), or
    // (0.5, 1).
    if (pivot.size() == 2) picture.Pivot = (Vec2(pivot[0], pivot[1]) - units.Min()) / units.Size();
    return picture;
}

} // namespace

Sprite Sprite::Load(std::string_view name) {
    Sprite sprite;
    if (const auto known = pictures.find(name); known != pictures.end()) sprite.picture = known->second.lock();
    if (sprite) return sprite;
    Guarded([&] {
        sprite.picture = std::make_shared<const Picture>(Describe(name));
        // Reached only if Describe did not throw, so a failure is not remembered and the next Load
        // tries again.
        pictures[std::string(name)] = sprite.picture;
    });
    return sprite;
}

bool Sprite::Exists(std::string_view name) {
    return Content::Exists(SourceOf(name));
}

// Makes a new picture on each call with two or more parts. Sprites compare by pointer, so two rows
// of the same parts are not equal.
Sprite Sprite::Row(std::vector<Sprite> parts) {
    if (parts.size() < 2) return parts.empty() ? Sprite() : parts.front();
    Picture row;
    for (const Sprite& part : parts) {
        row.Name += (row.Name.empty() ? "" : "+") + part.Name();
        // Widths add up, and the height is that of the last part: 10x20 and 30x20 make 40x20.
        row.Size = {row.Size.x + part.Size().x, part.Size().y};
    }
    row.Parts = std::move(parts);

    Sprite sprite;
    sprite.picture = std::make_shared<const Picture>(std::move(row));
    return sprite;
}

const std::string& Sprite::Name() const {
    // Static because the caller gets a reference, which must outlive the call.
    static const std::string NONE;
    return picture ? picture->Name : NONE;
}

Vec2 Sprite::Size() const {
    return picture ? picture->Size : Vec2(0, 0);
}

Vec2 Sprite::Pivot() const {
    return picture ? picture->Pivot : Vec2(0.5f, 0.5f);
}

void Sprite::Preload() const {
    if (picture && picture->Parts.empty()) preloads.push_back(picture);
}

std::vector<std::shared_ptr<const Sprite::Picture>> Sprite::TakePreloads() {
    return std::exchange(preloads, {});
}

void FromData(const Data& data, Sprite& sprite) {
    const std::string name = data.Exists() ? data.As<std::string>() : "";
    // A missing picture is no reason to lose the level that names it.
    if (!name.empty() && !Sprite::Exists(name)) {
        Guarded([&] { data.Fail(fmt::format("there is no picture {}", SourceOf(name))); });
        sprite = {};
    } else {
        sprite = name.empty() ? Sprite() : Sprite::Load(name);
    }
}
