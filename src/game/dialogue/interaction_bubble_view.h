#pragma once

#include <cstdint>
#include <functional>
#include <optional>

#include "engine/tween/tween.h"
#include "game/dialogue/dialogue_model.h"
#include "game/dialogue/text_element_glyph_typewriter.h"
#include "game/views/base_view.h"

/// The text bubble: pops up over the speaker, keeps itself on screen, and types a dialogue's first sentence.
class InteractionBubbleView : public BaseView {
public:
    /// Calls back a while after the text stands, unless hidden or shown again first. It stays until it is hidden.
    void Show(Asset<CharacterData> speaker, Asset<DialogueModel> shown, Vec2 worldPosition,
              std::function<void()> callback);
    void Hide();

    bool IsVisible() const;
    bool IsFullyVisibleOnScreen() const;

    void Read(const Data& data) override;

private:
    void Awake() override;
    void StopAndResetLayout();
    Task<> AppearOnceLaidOut();
    void PlayShowAnimation();
    void StartText();
    void OnTextTypewriterComplete();

    Rect GetPaddedViewport() const;
    void FitToScreen();
    /// Slides the box over its tail, and answers the part of the (negative) offset that is still to be covered.
    float TryToTranslateBubble(float offScreenX);
    void AdjustBubblePosition(Vec2 offset);

    void BuildDebugOverlays();
    void RefreshDebugOverlays();

    bool debugVisibility = false;
    /// How much of the box stays over the tail when it slides.
    float contentTranslateOffset = 120;
    Insets viewportPadding{16, 16, 16, 16};
    float showOffsetY = 24;
    float showDuration = 0.25f;
    Ease showEase = Ease::OutQuad;
    float spriteScaleDuration = 0.35f;
    float spriteShakeAngle = 2;
    float spriteShakeStepDuration = 0.08f;
    float textTypingDuration = 0.8f;
    float completeCallbackDelay = 2;

    Ref<Element> interactionBubblePoint;
    Ref<Element> interactionBubbleContent;
    Ref<Element> interactionBubble;
    Ref<Label> interactionBubbleText;
    Ref<Element> interactionBubbleSprite;
    Ref<Element> debugOverlay;
    Ref<Element> debugContentOverlay;
    Ref<Element> viewportDebug;
    std::optional<TextElementGlyphTypewriter> textTypewriter;
    Task<> layoutWait;
    Tween showSequence;
    Tween completeCallbackTween;
    LocalizedString currentText;
    std::function<void()> onComplete;
    /// Milliseconds.
    std::int64_t fitToScreenDelay = 20;
    Asset<CharacterData> character;
    Asset<DialogueModel> dialogue;
};
