/*
 * Steps through a dialogue's pictures by adding up frame time. ShowDialog resets the index and the
 * clock, Update moves on when a sentence's duration is reached, and the end hides the bubble and
 * calls back. One tween moves the container; on the content, the pop-in starts the idle loop when
 * it completes.
 */
#include "game/dialogue/dialog_view.h"

#include "engine/core/clock.h"
#include "engine/scene/scene_template.h"
#include "engine/ui/element_tweens.h"
#include "game/dialogue/bubble_motion.h"

REGISTER_COMPONENT(DialogView);

namespace {
constexpr float RISE = 40;
constexpr float IDLE_STRETCH = 1.05f;
} // namespace

void DialogView::Read(const Data& data) {
    data.Read("document", document);
}

void DialogView::Awake() {
    dialogContainer = document->Root()->Find("DialogContainer");
    dialogContent = document->Root()->Find("DialogContent");
    panel = document->GetPanel();
}

void DialogView::ShowDialog(Asset<CharacterData> speaker, Asset<DialogueModel> shown, Vec3 worldPosition,
                            std::function<void()> onEnded) {
    // Reads `shown`, so it has to come before the move below.
    PlayVoice(speaker, shown->EmotionType(), GibberishSystem::GibberishType::Short);
    dialogue = std::move(shown);
    onDialogueEnded = std::move(onEnded);
    currentIndex = 0;
    currentTime = 0;
    isRunning = true;

    dialogSequence.Kill();
    dialogSequence = RiseIn(dialogContainer, BubbleAnchor(worldPosition, *panel), RISE);
    UpdateDialogContent();
}

void DialogView::Update() {
    if (!isRunning) return;
    currentTime += Time::Delta();
    if (currentTime < dialogue->Sentences()[currentIndex].duration) return;

    if (++currentIndex < std::ssize(dialogue->Sentences())) {
        // Time beyond the duration is dropped: a sentence of 1 second left at 1.02 gives the next
        // one no head start. A frame moves on by one sentence at most.
        currentTime = 0;
        UpdateDialogContent();
        return;
    }
    // The state is settled before the callback, which may call ShowDialog; hiding after it would
    // take the new dialogue away.
    isRunning = false;
    HideDialog();
    if (const auto callback = std::exchange(onDialogueEnded, nullptr)) callback();
}

void DialogView::UpdateDialogContent() {
    idleTween.Kill();
    updateTween.Kill();
    dialogContent->SetBackgroundImage(dialogue->Sentences()[currentIndex].sprite);
    dialogContent->SetScale(Vec2(0));
    updateTween =
        ScaleTo(dialogContent, 1, 0.3f, Ease::OutBack).SetLink(this).OnComplete([this] { RunIdleAnimation(); });
}

void DialogView::RunIdleAnimation() {
    const Ref<Element> content = dialogContent;
    const auto width = [content] { return content->Scale().x; };
    // The tween drives the width, and the height follows at 1.05 times it: from 1 by 1.05 to 1.05
    // by 1.1025.
    const auto stretch = [content](float x) { content->SetScale({x, x * IDLE_STRETCH}); };

    idleTween.Kill();
    // The previous loop may have been killed in mid-turn.
    content->SetRotation(0);
    idleTween = Sequence()
                    .Append(Tween::To<float>(content, width, stretch, IDLE_STRETCH, 1, Ease::InOutSine))
                    .Join(RotateTo(content, 3, 1.5f, Ease::InOutSine))
                    .SetLoops(FOREVER, LoopType::Yoyo)
                    .SetLink(this);
}

void DialogView::StopDialog() {
    dialogue = nullptr;
    onDialogueEnded = nullptr;
    currentIndex = 0;
    currentTime = 0;
    isRunning = false;
    HideDialog();
}

void DialogView::HideDialog() {
    // The pop-in too, or it would start the idle loop behind a hidden bubble.
    updateTween.Kill();
    idleTween.Kill();
    dialogSequence.Kill();
    dialogSequence = ShrinkAway(dialogContainer);
}
