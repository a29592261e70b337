/*
 * Holds the default pace of a cutscene as plain values, which the stage and the speech bubbles
 * read while they build their tweens.
 */
#pragma once

#include "engine/tween/ease.h"

/// The durations, in seconds, and the eases of every step of a cutscene.
struct ComicCutsceneTiming {
    float contentFadeInDuration = 0.5f;
    Ease contentFadeInEase = Ease::Linear;
    float contentFadeOutDuration = 0.5f;
    Ease contentFadeOutEase = Ease::Linear;
    float panelInDuration = 0.6f;
    Ease panelInEase = Ease::OutCubic;
    float panelSettleDuration = 0.4f;
    float charInDuration = 0.45f;
    // A scale factor among the times, not seconds.
    float charInStartScale = 0.88f;
    Ease charInEase = Ease::OutCubic;
    float bubblePopDuration = 0.28f;
    float bubbleGap = 0.1f;
    float textLineGap = 0.18f;
    float textLineHold = 0.35f;
    // A rate, so a higher value means less time: at 42 per second, 84 characters take 2 seconds
    // without pauses.
    float charsPerSecond = 42;
    float pauseAfterSentence = 0.28f;
    float pauseAfterComma = 0.12f;
    float textFadeInDuration = 0.12f;
    float beatHoldDuration = 0.75f;
    float beatHoldBeforeSecondBubble = 0.3f;
    float preInterPageBlackDelay = 1.5f;
    float preFinalBlackDelay = 1.5f;
    float newPageStartDelay = 2;
    float postInterPageBlackDelay = 0.6f;

    void Read(const Data& data);
};
