#include "game/views/type_writer.h"

#include <algorithm>

#include "engine/core/clock.h"
#include "engine/core/unicode.h"

namespace {
/// Keeps a step that is due at the very end of a frame from slipping into the next.
constexpr double TIME_TOLERANCE = 1e-5;

/// A tag, or the text between two tags.
struct Run {
    std::string_view Text;
    bool IsTag;
};

std::vector<Run> SplitAtTags(std::string_view text) {
    std::vector<Run> runs;
    std::size_t start = 0;
    for (auto open = text.find('<'); open != text.npos; open = text.find('<', open + 1)) {
        const std::size_t close = text.find('>', open);
        if (close == text.npos) break;
        const std::string_view tag = text.substr(open, close - open + 1);
        if (open < start || !TextLayout::StripMarkup(tag).empty()) continue;
        runs.push_back({text.substr(start, open - start), false});
        runs.push_back({tag, true});
        start = close + 1;
    }
    runs.push_back({text.substr(start), false});
    return runs;
}
} // namespace

TypeWriter::TypeWriter(Ref<Component> runner, Ref<Label> label, float typingSpeed)
    : _runner(runner), _label(label), _typingSpeed(typingSpeed) {
    _label->SetText("");
}

TypeWriter::~TypeWriter() {
    _routine.Stop();
    _delayedTween.Kill();
}

void TypeWriter::ScheduleDelayedStart(std::string text, float initialDelay, std::function<void()> onComplete) {
    _label->SetText("");
    _delayedTween.Kill();
    _delayedTween = Tween::DelayedCall(_runner, initialDelay, [this, text, onComplete] { Start(text, onComplete); });
}

void TypeWriter::Start(std::string text, std::function<void()> onComplete) {
    _routine.Stop();
    _fullText = std::move(text);
    _onComplete = std::move(onComplete);
    _isTyping = true;
    _label->SetRichText(true);

    const int length = static_cast<int>(Unicode::Length(TextLayout::StripMarkup(_fullText)));
    // Not left to the routine: the callback may start another text, whose routine must be the one that is kept.
    if (length == 0) return Finish();
    _routine = Reveal(_runner, this, length);
}

void TypeWriter::Skip() {
    if (!_isTyping) return;
    _delayedTween.Kill();
    _routine.Stop();
    Finish();
}

std::string TypeWriter::BuildTextWithVisibleLimit(std::string_view text, int visibleCount) {
    // Each run is hidden by itself, inside the text's own tags, so that their colours cannot show it.
    std::string result;
    std::size_t remaining = std::max(0, visibleCount);
    for (const Run& run : SplitAtTags(text)) {
        if (run.IsTag) {
            result += run.Text;
            continue;
        }
        const std::u32string characters = Unicode::Decode(run.Text);
        const std::size_t shown = std::min(remaining, characters.size());
        remaining -= shown;
        result += Unicode::Encode(characters.substr(0, shown));
        if (shown == characters.size()) continue;
        result.append(InvisibleTagStart).append(Unicode::Encode(characters.substr(shown))).append(InvisibleTagEnd);
    }
    return result;
}

Task<> TypeWriter::Reveal(Ref<Component>, TypeWriter* writer, int length) {
    // Steps are timed from the start, so that the speed does not depend on the frame rate.
    const double start = Time::Now();
    const auto stepsDone = [&] { return (Time::Now() - start + TIME_TOLERANCE) / writer->_typingSpeed; };
    for (double done = 0; done < length; done = stepsDone()) {
        writer->_label->SetText(BuildTextWithVisibleLimit(writer->_fullText, static_cast<int>(done) + 1));
        co_await NextFrame();
    }
    writer->_routine = {};
    writer->Finish();
}

void TypeWriter::Finish() {
    _label->SetText(_fullText);
    _isTyping = false;
    if (const auto onComplete = std::exchange(_onComplete, nullptr)) onComplete();
}
