/*
 * Show plays the sound, binds the text, opens the view and starts an entrance that brings in the
 * backdrop, the card and then the button. Confirming stops that entrance and plays the way out,
 * after which the view closes and OnClose is raised. Both animations drive the same elements, so
 * showTween is kept in order to end the first.
 */
#include "game/hud/new_evidence_view.h"

#include "engine/scene/component_registry.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/element_tweens.h"
#include "game/sound/audio_bindings.h"

REGISTER_COMPONENT(NewEvidenceView);

void NewEvidenceView::Awake() {
    BaseView::Awake();
    evidenceText = _root->Find<Label>("InstructionsLabel");
    confirmButton = _root->Find("ConfirmBtn");
    container = _root->Find("StageInstructionsContainer");
    background = _root->Find("Background");

    OnActivate(*confirmButton, this, &NewEvidenceView::OnConfirm);
    confirmButton->On<PointerEnterEvent>().Add(this, [] { PlaySound(AudioBindings::UI::hoverEvent()); });
}

void NewEvidenceView::Show(const LocalizedString& evidence) {
    PlaySound(AudioBindings::Gameplay::newEvidenceEvent());
    evidenceText->Bind(evidence);
    OpenView();
    PlayShowSequence();
}

Task<> NewEvidenceView::PlayShowSequence() {
    co_await NextFrame();
    // Ends an entrance left from an earlier Show before the starting values are set, or it would
    // go on overwriting them.
    showTween.Kill();

    container->SetOpacity(0);
    container->SetScale(Vec2(0.3f));
    container->SetRotation(-10);
    confirmButton->SetOpacity(0);
    confirmButton->SetScale(Vec2(0.5f));
    background->SetOpacity(0);

    // The backdrop takes 0.2 s, the card overshoots until 0.6 s and settles by 0.85 s. The button
    // gets focus at 1.05 s and is at rest by 1.4 s.
    showTween = Sequence()
                    .Append(FadeTo(background, 1, 0.2f, Ease::OutQuad))
                    .Append(ScaleTo(container, 1.15f, 0.4f, Ease::OutBack))
                    .Join(RotateTo(container, 5, 0.4f, Ease::OutQuart))
                    .Join(FadeTo(container, 1, 0.3f, Ease::OutQuad))
                    .Append(ScaleTo(container, 1.0f, 0.25f, Ease::OutBounce))
                    .Join(RotateTo(container, 0, 0.25f, Ease::OutQuad))
                    .AppendCallback([this] { Wiggle(); })
                    .AppendInterval(0.2f)
                    // Not sooner, or a player still pressing at the table would never see the card.
                    .AppendCallback([this] { confirmButton->Focus(); })
                    .Append(ScaleTo(confirmButton, 1.1f, 0.2f, Ease::OutBack))
                    .Join(FadeTo(confirmButton, 1, 0.2f, Ease::OutQuad))
                    .Append(ScaleTo(confirmButton, 1.0f, 0.15f, Ease::OutBounce))
                    .SetLink(this);
}

void NewEvidenceView::Wiggle() {
    const Sequence wiggle;
    // Three turns of 0.08 s last 0.24 s, slightly longer than the 0.2 s interval that follows the
    // callback.
    for (const float degrees : {2.0f, -2.0f, 0.0f}) wiggle.Append(RotateTo(container, degrees, 0.08f, Ease::OutQuad));
    wiggle.SetLink(this);
}

void NewEvidenceView::OnConfirm() {
    PlaySound(AudioBindings::UI::clickEvent());
    // Otherwise the remaining steps would work against the exit and could focus the button again.
    showTween.Kill();
    Sequence()
        .Append(ScaleTo(confirmButton, 0.5f, 0.15f, Ease::InBack))
        .Join(FadeTo(confirmButton, 0, 0.15f, Ease::InQuad))
        .Append(ScaleTo(container, 0.8f, 0.15f, Ease::InBack))
        .Join(FadeTo(container, 0, 0.2f, Ease::InQuad))
        .Join(RotateTo(container, 10, 0.2f, Ease::InQuad))
        .Append(ScaleTo(container, 0.0f, 0.1f, Ease::InBack))
        .Join(FadeTo(background, 0, 0.25f, Ease::InQuad))
        .SetLink(this)
        .OnComplete([this] {
            // After 0.6 s in all, the view closes first, so listeners to OnClose find it closed.
            CloseView();
            OnClose();
        });
}
