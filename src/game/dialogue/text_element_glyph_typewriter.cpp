/*
 * Reveals a label's text over real time by zeroing the alpha of the glyphs not yet reached.
 * Animate advances m_Elapsed, and the glyph hook turns that into a count of visible glyphs. Start
 * goes through PrepareHidden and Stop, so a new text replaces the old run together with its
 * callback.
 */
#include "game/dialogue/text_element_glyph_typewriter.h"

#include <algorithm>

#include "engine/core/clock.h"

namespace {
constexpr int UPDATE_MILLISECONDS = 1000 / TextElementGlyphTypewriter::TargetHz;
} // namespace

TextElementGlyphTypewriter::TextElementGlyphTypewriter(Ref<Label> textElement) : m_TextElement(textElement) {
    m_TextElement->SetGlyphHook([this](std::span<Glyph> glyphs) { HideUntyped(glyphs); });
}

TextElementGlyphTypewriter::~TextElementGlyphTypewriter() {
    // The hook captures this, so a label that outlives the typewriter must let go of it.
    if (m_TextElement) m_TextElement->SetGlyphHook(nullptr);
}

void TextElementGlyphTypewriter::PrepareHidden() {
    Stop();
    m_ShowAllGlyphs = false;
}

void TextElementGlyphTypewriter::Start(LocalizedString text, float duration, std::function<void()> onComplete) {
    PrepareHidden();
    m_OnComplete = std::move(onComplete);
    m_AnimationDuration = std::max(duration, MIN_DURATION);
    m_TextElement->Bind(std::move(text));
    m_StartRealtime = Time::RealNow();
    m_IsAnimating = true;
    m_AnimationJob = Animate();
}

void TextElementGlyphTypewriter::Stop() {
    m_AnimationJob.Stop();
    m_OnComplete = nullptr;
    m_IsAnimating = false;
    m_ShowAllGlyphs = true;
    m_VisibleGlyphCount = 0;
    m_Elapsed = 0;
}

Task<> TextElementGlyphTypewriter::Animate() {
    while (m_Elapsed < m_AnimationDuration) {
        co_await RealSeconds(UPDATE_MILLISECONDS / 1000.0f);
        m_Elapsed = std::min(static_cast<float>(Time::RealNow() - m_StartRealtime), m_AnimationDuration);
    }
    // The state is settled before the callback runs, so a callback that calls Start is not undone
    // afterwards.
    m_AnimationJob = {};
    m_IsAnimating = false;
    m_ShowAllGlyphs = true;
    if (const auto onComplete = std::exchange(m_OnComplete, nullptr)) onComplete();
}

void TextElementGlyphTypewriter::HideUntyped(std::span<Glyph> glyphs) {
    if (m_ShowAllGlyphs) return;
    const int count = static_cast<int>(glyphs.size());
    // With 40 glyphs and 0.5 of 2 seconds elapsed, 0.5 * 40 / 2 leaves 10 visible. MIN_DURATION
    // keeps the divisor above zero.
    m_VisibleGlyphCount =
        std::clamp(static_cast<int>(m_Elapsed * static_cast<float>(count) / m_AnimationDuration), 0, count);
    for (Glyph& glyph : glyphs.subspan(m_VisibleGlyphCount)) glyph.Tint.A = 0;
}
