/*
 * Plays the light sweep and growth of a focused object, keeping both tweens so that the next enter
 * or exit can end them first.
 */
#include "game/exploration/hover_look.h"

#include "engine/scene/object_tweens.h"

void HoverLook::Attach(Ref<SceneObject> container) {
    visualContainer = container;
    if (container) originalScale = container->LocalScale;
}

void HoverLook::Enter(Ref<SpriteRenderer> sprite) {
    Stop();
    if (sprite) sprite->SetFloat(SpriteRenderer::SHINE_LOCATION, 0);
    shineTween = FloatTo(sprite, SpriteRenderer::SHINE_LOCATION, 1, 0.5f);
    hoverScaleTween = ScaleTo(visualContainer, originalScale * 1.05f, 0.2f, Ease::OutQuad);
}

void HoverLook::Exit() {
    shineTween.Complete();
    // Jumps to the full 1.05 size, even on a quick exit, before the shrink starts.
    hoverScaleTween.Complete();
    hoverScaleTween = ScaleTo(visualContainer, originalScale, 0.2f, Ease::OutQuad);
}

void HoverLook::Stop() const {
    shineTween.Kill();
    hoverScaleTween.Kill();
}
