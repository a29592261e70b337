/*
 * Shows one photograph for each suspect of a level and unlocks the locked ones in turn. The
 * constructor collects the portraits once and hides them; LoadPortraits fills and shows as many as
 * the level needs, and Reveal later works on those that are displayed.
 */
#include "game/hud/suspect_lineup.h"

#include "engine/ui/label.h"
#include "game/puzzle/level_model.h"
#include "game/sound/audio_bindings.h"

namespace {
constexpr std::size_t NAMED_PORTRAITS = 5;
}

void SuspectPortrait::SetCharacter(const Sprite& sprite, bool isUnlocked) {
    sprite.Preload();
    portrait->SetBackgroundImage(sprite);
    isUnlocked ? Unlock() : Lock();
}

SuspectLineup::SuspectLineup(Ref<Element> root) : root(root) {
    for (const Ref<Element>& polaroid : root->FindAll("PolaroidContainer")) {
        suspectPortraits.emplace_back(polaroid->Parent() ? polaroid->Parent() : polaroid).Hide();
    }
}

void SuspectLineup::LoadPortraits(const LevelModel& level) {
    for (SuspectPortrait& suspect : suspectPortraits) suspect.Hide();
    // The shortest list decides: 4 columns, 5 suspects and 6 portraits show 4 photographs, and of
    // the suspects-n classes only suspects-4 stays on the root.
    const std::size_t count = std::min({level.Columns().size(), level.Suspects().size(), suspectPortraits.size()});
    for (std::size_t i = 0; i < count; ++i) {
        suspectPortraits[i].SetCharacter(level.Suspects()[i].portrait, level.Suspects()[i].unlocked);
        suspectPortraits[i].Show();
    }
    for (std::size_t n = 1; n <= suspectPortraits.size(); ++n)
        root->SetClass(fmt::format("suspects-{}", n), n == count);
}

void SuspectLineup::UpdatePolaroidNames(const LevelModel& level) {
    for (std::size_t i = 0; i < std::min(level.Columns().size(), NAMED_PORTRAITS); ++i) {
        const Ref<Label> name = root->Find<Label>(fmt::format("PolaroidName{}", i));
        if (name) name->Bind(level.Localized(level.Columns()[i]));
    }
}

Task<> SuspectLineup::Reveal() {
    for (SuspectPortrait& suspect : suspectPortraits) {
        // Hidden and already unlocked portraits cost no time. Three locked ones take 3 * 0.7 + 0.5
        // = 2.6 seconds.
        if (!suspect.IsActive() || suspect.IsUnlocked()) continue;
        PlaySound(AudioBindings::Victory::popEvent());
        suspect.Unlock();
        co_await Seconds(0.7f);
    }
    co_await Seconds(0.5f);
}
