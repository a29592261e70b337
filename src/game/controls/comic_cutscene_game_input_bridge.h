#pragma once

#include "packages/comic/comic_cutscene_advance_input.h"

struct CallbackContext;

/// Advances a cutscene with the game's click and submit actions. The cutscene player adds it by its name.
class ComicCutsceneGameInputBridge : public ComicCutsceneAdvanceInputBase {
public:
    Event<>& AdvancePerformed() override { return _advancePerformed; }
    void SetListening(bool enabled) override;
    bool IsGameInputAvailable() const override;

private:
    void OnDisable() override { SetListening(false); }

    void OnAdvance(const CallbackContext& context);

    Event<> _advancePerformed;
    bool _listening = false;
};
