#pragma once

#include <functional>
#include <span>

#include "engine/core/task.h"
#include "engine/ui/label.h"

/// Types a label's text in a given real time. It only makes glyphs transparent, so the text is laid out once.
class TextElementGlyphTypewriter : public Tracked {
public:
    static constexpr int TargetHz = 60;

    explicit TextElementGlyphTypewriter(Ref<Label> textElement);
    ~TextElementGlyphTypewriter() override;

    bool IsAnimating() const { return m_IsAnimating; }
    /// Stops, and hides every glyph.
    void PrepareHidden();
    void Start(LocalizedString text, float duration, std::function<void()> onComplete);
    /// Shows every glyph, and drops the callback.
    void Stop();

private:
    static constexpr float MIN_DURATION = 0.01f;

    Task<> Animate();
    void HideUntyped(std::span<Glyph> glyphs);

    Ref<Label> m_TextElement;
    Task<> m_AnimationJob;
    float m_AnimationDuration = MIN_DURATION;
    float m_Elapsed = 0;
    double m_StartRealtime = 0;
    int m_VisibleGlyphCount = 0;
    bool m_IsAnimating = false;
    bool m_ShowAllGlyphs = true;
    std::function<void()> m_OnComplete;
};
