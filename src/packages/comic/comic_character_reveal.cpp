/*
 * Hides a character and builds the tweens that bring it in. The first layout seen is kept as the
 * rest, and every look is set by going back to it and then applying alpha, fill or scale according
 * to the animation, so EnsureReady has to run before anything moves the character.
 */
#include "packages/comic/comic_character_reveal.h"

#include "engine/scene/component_registry.h"
#include "packages/comic/comic_tween_ui.h"

REGISTER_COMPONENT(ComicCharacterReveal);

using enum ComicCharacterRevealAnimation;

namespace {
constexpr float HIDDEN_SCALE = 0.9f;
} // namespace

void ComicCharacterReveal::Read(const Data& data) {
    data.Read("revealAnimation", revealAnimation);
    data.Read("playOrder", playOrder);
}

void ComicCharacterReveal::CacheRest() {
    if (const auto rect = Get<LayoutRect>(); rect && !rest) rest = {rect->AnchoredPosition, Object().LocalScale};
}

void ComicCharacterReveal::RestoreRest() {
    if (!rest) return;
    Get<LayoutRect>()->AnchoredPosition = rest->position;
    Object().LocalScale = rest->scale;
}

void ComicCharacterReveal::PrepareHidden() {
    Hide(HIDDEN_SCALE);
}

void ComicCharacterReveal::FreezeSettled() {
    SetLook(1, 1);
}

void ComicCharacterReveal::AppendReveal(const Sequence& master, const ComicCutsceneTiming& timing,
                                        const SceneObject* link) {
    const auto animation = EffectiveAnimation();
    // Comes before the early return, so that a character without animation is put back at rest
    // too.
    Hide(timing.charInStartScale);
    if (animation == None) return;

    const Sequence reveal;
    reveal.Join(ComicTweenUi::Fade(Get<CanvasGroup>(), 1, timing.charInDuration, timing.charInEase));
    if (animation == FadeFill) reveal.Join(FillTo(Get<CanvasImage>(), 1, timing.charInDuration, timing.charInEase));
    if (animation == FadeScale && rest) {
        // The panel's activation may set the hidden scale between now and then.
        reveal.JoinCallback(
            [object = Ref<SceneObject>(&Object()), start = Object().LocalScale] { object->LocalScale = start; });
        reveal.Join(ComicTweenUi::Scale(Get<LayoutRect>(), rest->scale.x, timing.charInDuration, timing.charInEase));
    }
    master.Join(reveal.SetLink(link));
}

ComicCharacterRevealAnimation ComicCharacterReveal::EffectiveAnimation() const {
    if (revealAnimation != Auto) return revealAnimation;
    const auto image = Get<CanvasImage>();
    // Without an image, Auto also falls to FadeScale.
    return image && image->IsFilled() ? FadeFill : FadeScale;
}

void ComicCharacterReveal::Hide(float scale) {
    // None must not pass through SetLook here, since an alpha of 0 would hide a character that no
    // tween brings back.
    if (EffectiveAnimation() != None) return SetLook(0, scale);
    EnsureReady();
    RestoreRest();
}

void ComicCharacterReveal::SetLook(float progress, float scale) {
    EnsureReady();
    // Going back first keeps factors from piling up: hiding twice at 0.9 gives 0.9 of the rest
    // scale, not 0.81.
    RestoreRest();
    const auto animation = EffectiveAnimation();
    if (const auto group = Get<CanvasGroup>()) group->Alpha = progress;
    if (const auto image = Get<CanvasImage>(); image && animation == FadeFill) image->FillAmount = progress;
    if (rest && animation == FadeScale) Object().LocalScale = rest->scale * scale;
}
