#pragma once

#include <vector>

#include "engine/scene/canvas/canvas_text.h"
#include "engine/scene/canvas/layout_rect.h"

/// One typed line of a speech bubble, and the voice that says it.
class ComicDialogTextLine : public Component {
public:
    // clang-format off
    enum class CharacterId {
        Actress, Apprentice, Clockworker, Detective, Director, Drummer, Fan, Gaffer,
        Manager, Musician, Paparazzi, Police, Producer, Sergeant, Technician, Watchguard
    };
    // clang-format on
    enum class EmotionType { Neutral, Happy, Intrigued, Scared, Surprised, Shy, Victory };
    /// The length of the voice cue.
    enum class GibberishType { Short, Long };

    Ref<CanvasText> Tmp;
    Ref<CanvasGroup> Group;
    Ref<LayoutRect> Rect;
    int character = 0;
    int emotion = 0;
    int duration = 0;

    static std::vector<int> GetCharacterIds();
    static std::vector<int> GetEmotionTypes();
    static std::vector<int> GetGibberishTypes();

    /// Fills in Tmp, Group and Rect from its object.
    void FindParts();
    void ResetHidden();
    void ShowRevealed();

    void Read(const Data& data) override;

private:
    void SetLook(int visibleCharacters, float alpha);
};
