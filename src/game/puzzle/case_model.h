#pragma once

#include <vector>

#include "game/puzzle/level_model.h"
#include "packages/audio/audio_objects.h"

/// One mystery: its levels in play order, and what the menus and the newspaper show of it.
class CaseModel {
public:
    std::vector<Asset<LevelModel>> levels;
    /// Chooses the case's music; may be none.
    Asset<Brassweir::Plugins::AudioSystem::Runtime::BaseAudioParameter> audioSwitch;
    LocalizedString headline;
    std::vector<Sprite> culprits;
    Sprite murderWeapon;

    void Read(const Data& data);

    const LocalizedString& Title() const { return title; }
    const LocalizedString& Briefing() const { return briefing; }
    const Sprite& CaseImage() const { return caseImage; }

private:
    LocalizedString title;
    LocalizedString briefing;
    Sprite caseImage;
};

/// The cases in play order: content/cases/library.json.
struct CaseLibrary {
    std::vector<Asset<CaseModel>> cases;

    void Read(const Data& data);

    const Asset<CaseModel>& GetCase(int index) const { return cases.at(index); }
};
