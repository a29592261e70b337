#pragma once

#include <vector>

#include "game/puzzle/level_model.h"
#include "packages/audio/audio_objects.h"

/// One mystery: its levels in play order, and what the menus and the newspaper show of it.
class CaseModel {
public:
    /// In play, a level that could not be read is none: it keeps its place, and cannot be played.
    std::vector<Asset<LevelModel>> levels;
    /// Chooses the case's music; may be none.
    Asset<Brassweir::Plugins::AudioSystem::Runtime::BaseAudioParameter> audioSwitch;
    LocalizedString headline;
    std::vector<Sprite> culprits;
    Sprite murderWeapon;

    void Read(const Data& data);
    /// As Read, but a level that cannot be read is logged, with its file and place, and left as none.
    void ReadForPlay(const Data& data);

    const LocalizedString& Title() const { return title; }
    const LocalizedString& Briefing() const { return briefing; }
    const Sprite& CaseImage() const { return caseImage; }

private:
    void ReadDescription(const Data& data);

    LocalizedString title;
    LocalizedString briefing;
    Sprite caseImage;
};

/// The cases in play order: content/cases/library.json.
struct CaseLibrary {
    /// In play, a case that could not be read is none.
    std::vector<Asset<CaseModel>> cases;

    void Read(const Data& data);
    /// The library that `field` names, for play. A case or a level that cannot be read is logged, with its file
    /// and place, and stays in its place as none, so that the others keep their numbers and the player's
    /// progress its meaning.
    static Asset<CaseLibrary> LoadForPlay(const Data& field);

    const Asset<CaseModel>& GetCase(int index) const { return cases.at(index); }
};
