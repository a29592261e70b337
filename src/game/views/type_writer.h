#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "engine/scene/component.h"
#include "engine/tween/tween.h"
#include "engine/ui/label.h"

/// Reveals a label's text a character at a time. The rest is there but transparent, so that no word jumps.
class TypeWriter : public Tracked {
public:
    static constexpr std::string_view InvisibleTagStart = "<color=#00000000>";
    static constexpr std::string_view InvisibleTagEnd = "</color>";

    /// `typingSpeed` is the game time that a character takes. Empties the label.
    TypeWriter(Ref<Component> runner, Ref<Label> label, float typingSpeed);
    ~TypeWriter() override;

    bool IsTyping() const { return _isTyping; }
    /// Empties the label, and starts after a delay in real time.
    void ScheduleDelayedStart(std::string text, float initialDelay, std::function<void()> onComplete = {});
    void Start(std::string text, std::function<void()> onComplete = {});
    /// While typing: shows all the text and completes.
    void Skip();

    /// Markup counts as no character, and is kept whole.
    static std::string BuildTextWithVisibleLimit(std::string_view text, int visibleCount);

private:
    static Task<> Reveal(Ref<Component> runner, TypeWriter* writer, int length);
    void Finish();

    const Ref<Component> _runner;
    const Ref<Label> _label;
    const float _typingSpeed;
    Task<> _routine;
    Tween _delayedTween;
    bool _isTyping = false;
    std::string _fullText;
    std::function<void()> _onComplete;
};
