#include "game/puzzle/case_model.h"

void CaseModel::Read(const Data& data) {
    data.Read("title", title);
    data.Read("briefing", briefing);
    data.Read("caseImage", caseImage);
    data.Read("levels", levels);
    data.Read("audioSwitch", audioSwitch);
    data.Read("headline", headline);
    data.Read("culprits", culprits);
    data.Read("murderWeapon", murderWeapon);
}

void CaseLibrary::Read(const Data& data) {
    data.Read("cases", cases);
}
