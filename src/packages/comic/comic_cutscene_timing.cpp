/*
 * Fills the timing from data, under keys that equal the member names. A new member needs a line
 * here as well as its default in the struct; without that line it would keep the default whatever
 * the data says.
 */
#include "packages/comic/comic_cutscene_timing.h"

void ComicCutsceneTiming::Read(const Data& data) {
    data.Read("contentFadeInDuration", contentFadeInDuration);
    data.Read("contentFadeInEase", contentFadeInEase);
    data.Read("contentFadeOutDuration", contentFadeOutDuration);
    data.Read("contentFadeOutEase", contentFadeOutEase);
    data.Read("panelInDuration", panelInDuration);
    data.Read("panelInEase", panelInEase);
    // The stage adds this after every panel of its built sequence, the last one included.
    data.Read("panelSettleDuration", panelSettleDuration);
    data.Read("charInDuration", charInDuration);
    data.Read("charInStartScale", charInStartScale);
    data.Read("charInEase", charInEase);
    // Shared by a bubble's fade and scale, so the two end together.
    data.Read("bubblePopDuration", bubblePopDuration);
    data.Read("bubbleGap", bubbleGap);
    data.Read("textLineGap", textLineGap);
    data.Read("textLineHold", textLineHold);
    data.Read("charsPerSecond", charsPerSecond);
    data.Read("pauseAfterSentence", pauseAfterSentence);
    data.Read("pauseAfterComma", pauseAfterComma);
    data.Read("textFadeInDuration", textFadeInDuration);
    data.Read("beatHoldDuration", beatHoldDuration);
    data.Read("beatHoldBeforeSecondBubble", beatHoldBeforeSecondBubble);
    data.Read("preInterPageBlackDelay", preInterPageBlackDelay);
    data.Read("preFinalBlackDelay", preFinalBlackDelay);
    data.Read("newPageStartDelay", newPageStartDelay);
    data.Read("postInterPageBlackDelay", postInterPageBlackDelay);
}
