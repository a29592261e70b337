/*
 * Turns a handful of enum choices into the yes-or-no questions that playback asks. With the
 * defaults UsesClickPath is false and a cutscene runs on time alone. A single choice moved off its
 * default makes it true, and the director then looks for an input source. The cooldown has no part
 * in that decision.
 */
#pragma once

#include "engine/core/data.h"

/// What one advance input completes while a panel plays.
enum class ComicAdvanceUnit { Auto, Frame, Page };
DATA_ENUM(ComicAdvanceUnit, Auto, Frame, Page)

enum class ComicProceedGate { Auto, Click };
DATA_ENUM(ComicProceedGate, Auto, Click)

enum class ComicEndRevealTrigger { Timed, ClickToStart, ClickToComplete };
DATA_ENUM(ComicEndRevealTrigger, Timed, ClickToStart, ClickToComplete)

/// Whether and how input advances a cutscene.
struct ComicCutsceneAdvanceSettings {
    ComicAdvanceUnit advanceUnit = ComicAdvanceUnit::Auto;
    ComicProceedGate proceedAfterUnit = ComicProceedGate::Auto;
    ComicProceedGate pageTransitionGate = ComicProceedGate::Auto;
    ComicEndRevealTrigger endRevealTrigger = ComicEndRevealTrigger::Timed;
    /// Only selects input-driven playback: nothing waits at the close.
    ComicProceedGate closeCutsceneGate = ComicProceedGate::Auto;
    float advanceInputCooldownSeconds = 0.3f;

    bool IsFullyAutomatic() const { return !UsesClickPath(); }
    // ClickToStart as the end reveal trigger, with the other choices left at Auto, is already
    // enough for true. A new choice that waits for input must be added here, or the director will
    // play it automatically.
    bool UsesClickPath() const {
        return AllowsSkipAdvance() || WaitsClickAfterUnit() || WaitsClickForPageTransition() || WaitsClickToClose() ||
               endRevealTrigger != ComicEndRevealTrigger::Timed;
    }
    bool AllowsSkipAdvance() const { return advanceUnit != ComicAdvanceUnit::Auto; }
    // Frame by itself is not enough: with proceedAfterUnit at Auto this is false, though
    // AllowsSkipAdvance is true.
    bool UsesFrameStepAdvance() const { return advanceUnit == ComicAdvanceUnit::Frame && WaitsClickAfterUnit(); }
    bool WaitsClickAfterUnit() const { return proceedAfterUnit == ComicProceedGate::Click; }
    bool WaitsClickForPageTransition() const { return pageTransitionGate == ComicProceedGate::Click; }
    bool SkipsNewPageStartDelay() const { return WaitsClickForPageTransition(); }
    bool WaitsClickToClose() const { return closeCutsceneGate == ComicProceedGate::Click; }
    // Only an end panel with a click trigger gives false, so that settling the panel does not give
    // away a reveal that the player has yet to ask for.
    bool IncludesEndRevealInSettle(bool isEndPanel) const {
        return !isEndPanel || endRevealTrigger == ComicEndRevealTrigger::Timed;
    }

    void Read(const Data& data) {
        data.Read("advanceUnit", advanceUnit);
        data.Read("proceedAfterUnit", proceedAfterUnit);
        data.Read("pageTransitionGate", pageTransitionGate);
        data.Read("endRevealTrigger", endRevealTrigger);
        data.Read("closeCutsceneGate", closeCutsceneGate);
        data.Read("advanceInputCooldownSeconds", advanceInputCooldownSeconds);
    }
};
