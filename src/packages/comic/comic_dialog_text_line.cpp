/*
 * Switches a text line between hidden and fully shown, and reads which voice speaks it. Both looks
 * go through SetLook, which sets the visible characters, the group's alpha and the scale together.
 * The voice is kept as plain integers that follow the order of the enums.
 */
#include "packages/comic/comic_dialog_text_line.h"

#include <numeric>

#include "engine/scene/component_registry.h"

REGISTER_COMPONENT(ComicDialogTextLine);

namespace {

template <class Enum>
std::vector<int> ValuesUpTo(Enum last) {
    // Relies on enumerators that count up from 0 and on last being the final one: Long is 1, so
    // the result is 0, 1.
    std::vector<int> values(std::size_t(last) + 1);
    std::iota(values.begin(), values.end(), 0);
    return values;
}

void ReadChoice(const Data& field, std::string_view names, int& value) {
    // A missing field leaves the value as it was.
    if (field.Exists()) value = int(ReadEnumPosition(field, names));
}

} // namespace

std::vector<int> ComicDialogTextLine::GetCharacterIds() {
    return ValuesUpTo(CharacterId::Watchguard);
}

std::vector<int> ComicDialogTextLine::GetEmotionTypes() {
    return ValuesUpTo(EmotionType::Victory);
}

std::vector<int> ComicDialogTextLine::GetGibberishTypes() {
    return ValuesUpTo(GibberishType::Long);
}

void ComicDialogTextLine::FindParts() {
    Tmp = Get<CanvasText>();
    Group = Get<CanvasGroup>();
    Rect = Get<LayoutRect>();
}

void ComicDialogTextLine::ResetHidden() {
    SetLook(0, 0);
}

void ComicDialogTextLine::ShowRevealed() {
    SetLook(CanvasText::ALL_CHARACTERS, 1);
}

void ComicDialogTextLine::SetLook(int visibleCharacters, float alpha) {
    if (!Tmp) return;
    // Looked up again while empty, so a group added after FindParts still takes part.
    if (!Group) Group = Get<CanvasGroup>();
    Tmp->VisibleCharacters = visibleCharacters;
    if (Group) Group->Alpha = alpha;
    Object().LocalScale = Vec3(1);
}

void ComicDialogTextLine::Read(const Data& data) {
    // The names must keep the order of CharacterId, because the position is what gets stored:
    // Clockworker is 2.
    ReadChoice(data["character"],
               "Actress, Apprentice, Clockworker, Detective, Director, Drummer, Fan, Gaffer, "
               "Manager, Musician, Paparazzi, Police, Producer, Sergeant, Technician, Watchguard",
               character);
    ReadChoice(data["emotion"], "Neutral, Happy, Intrigued, Scared, Surprised, Shy, Victory", emotion);
    ReadChoice(data["duration"], "Short, Long", duration);
}
