/*
 * Reads cases and their levels, either plainly or for play, where each entry loads under its own
 * guard so that a failure costs that entry alone.
 */
#include "game/puzzle/case_model.h"

void CaseModel::Read(const Data& data) {
    ReadDescription(data);
    data.Read("levels", levels);
}

void CaseModel::ReadForPlay(const Data& data) {
    ReadDescription(data);
    levels.clear();
    for (const Data& field : data["levels"].Items()) {
        // The slot is added before the guarded load: if the second of three levels fails, index 1
        // is none and the third level stays at index 2.
        Asset<LevelModel>& level = levels.emplace_back();
        Guarded([&] { level = Assets::From<LevelModel>(Assets::Follow(field)); });
    }
}

void CaseModel::ReadDescription(const Data& data) {
    data.Read("title", title);
    data.Read("briefing", briefing);
    data.Read("caseImage", caseImage);
    data.Read("audioSwitch", audioSwitch);
    data.Read("headline", headline);
    data.Read("culprits", culprits);
    data.Read("murderWeapon", murderWeapon);
}

void CaseLibrary::Read(const Data& data) {
    data.Read("cases", cases);
}

Asset<CaseLibrary> CaseLibrary::LoadForPlay(const Data& field) {
    auto library = std::make_shared<CaseLibrary>();
    for (const Data& address : Assets::Follow(field)["cases"].Items()) {
        Asset<CaseModel>& caseModel = library->cases.emplace_back();
        Guarded([&] {
            auto read = std::make_shared<CaseModel>();
            read->ReadForPlay(Assets::Follow(address));
            // Stored only once read through, so a failure in the description leaves the whole case
            // as none, not half filled.
            caseModel = std::move(read);
        });
    }
    return library;
}
