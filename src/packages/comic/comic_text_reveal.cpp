/*
 * Turns a text into a timetable of keystrokes, each with the count of characters shown and the
 * time it ends. The typing tween and the queries for count, duration and progress all read this
 * one timetable, so they agree on pauses and line breaks. The tween builds it once, from the text
 * as it is when the sequence is put together.
 */
#include "packages/comic/comic_text_reveal.h"

#include <algorithm>

#include "engine/core/unicode.h"
#include "packages/comic/comic_tween_ui.h"

namespace {

constexpr float FALLBACK_STEP = 0.03f;

/// How many characters one step of the typing leaves shown, and when that step and its pause are over.
struct Keystroke {
    int Shown = 0;
    float End = 0;
};

std::vector<Keystroke> Keystrokes(std::string_view text, const ComicCutsceneTiming& timing) {
    // A speed of zero or less would give no usable step.
    const float step = timing.charsPerSecond > 0 ? 1 / timing.charsPerSecond : FALLBACK_STEP;
    const std::u32string characters = Unicode::Decode(text);

    std::vector<Keystroke> strokes;
    Keystroke stroke;
    for (std::size_t i = 0; i < characters.size(); ++i) {
        const char32_t character = characters[i];
        if (character == U'\r') continue;
        // A backslash followed by the letter n is typed in one step but counts as two characters,
        // so half of it never shows.
        if (characters.compare(i, 2, U"\\n") == 0) {
            ++i;
            ++stroke.Shown;
        }
        ++stroke.Shown;
        // At 20 characters per second and a comma pause of 0.2, "Hi, yo" ends its strokes at 0.05,
        // 0.1, 0.35 and so on. At 0.2 the comma is already shown, and the space waits until 0.35.
        stroke.End += step;
        if (character == U',' || character == U':' || character == U';') stroke.End += timing.pauseAfterComma;
        if (character == U'.' || character == U'!' || character == U'?') stroke.End += timing.pauseAfterSentence;
        strokes.push_back(stroke);
    }
    return strokes;
}

int ShownAt(const std::vector<Keystroke>& strokes, float elapsed) {
    if (elapsed <= 0 || strokes.empty()) return 0;
    const auto stroke = std::ranges::find_if(strokes, [elapsed](const Keystroke& s) { return s.End > elapsed; });
    return stroke == strokes.end() ? strokes.back().Shown : stroke->Shown;
}

} // namespace

void ComicTextReveal::AppendTypewriter(const Sequence& parent, Ref<CanvasText> tmp, Ref<CanvasGroup> textGroup,
                                       const ComicCutsceneTiming& timing, const SceneObject* link,
                                       std::function<void()> onStart) {
    if (!tmp) return;
    const std::vector<Keystroke> strokes = Keystrokes(tmp->Text(), timing);
    tmp->VisibleCharacters = 0;

    const Sequence typing;
    if (onStart) typing.AppendCallback(std::move(onStart));
    if (textGroup) {
        textGroup->Alpha = 0;
        // With no time to fade, this still has to make the line opaque.
        typing.Append(ComicTweenUi::Fade(textGroup, 1, timing.textFadeInDuration, Ease::OutCubic));
    }
    if (const float duration = strokes.empty() ? 0 : strokes.back().End; duration > 0) {
        const auto type = [=](float t) { tmp->VisibleCharacters = ShownAt(strokes, t * duration); };
        // Linear, because the pauses are already in the timetable and an ease would distort them.
        typing.Append(Tween::Progress(tmp, nullptr, type, duration, Ease::Linear));
    }
    // Lifts the limit altogether, also for an empty text, which has no typing tween.
    typing.AppendCallback([tmp] { tmp->VisibleCharacters = CanvasText::ALL_CHARACTERS; });
    parent.Append(typing.SetLink(link));
}

int ComicTextReveal::CountVisibleCharacters(std::string_view text) {
    // The default timing will do, since the speed and pauses change only when strokes end, not
    // what they show.
    const auto strokes = Keystrokes(text, {});
    return strokes.empty() ? 0 : strokes.back().Shown;
}

// Includes the pause after the last character, but not the fade before the typing.
float ComicTextReveal::ComputeRevealDuration(std::string_view text, const ComicCutsceneTiming& timing) {
    const auto strokes = Keystrokes(text, timing);
    return strokes.empty() ? 0 : strokes.back().End;
}

int ComicTextReveal::VisibleAtElapsed(std::string_view text, const ComicCutsceneTiming& timing, float elapsed) {
    return ShownAt(Keystrokes(text, timing), elapsed);
}
