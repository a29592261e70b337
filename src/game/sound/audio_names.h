/*
 * Gathers display names as compile-time text, grouped into structs that serve only as scopes, so
 * the same identifier can stand in several of them. Each view points at a string literal and can
 * be kept for the whole run without copying.
 */
#pragma once

#include <string_view>

// The sounds' names as people write them. They do not find objects in the library: AudioBindings does.

struct AudioAmbience {
    static constexpr std::string_view Default = "Default";
};

// The identifier and the text can differ: LevelSelect holds "Level Select", with a space.
// Comparing string views is exact, so case and spaces count.
struct AudioSFXGroups {
    static constexpr std::string_view Credits = "Credits";
    static constexpr std::string_view Gameplay = "Gameplay";
    static constexpr std::string_view LevelSelect = "Level Select";
    static constexpr std::string_view Menu = "Menu";
    static constexpr std::string_view Pause = "Pause";
    static constexpr std::string_view UI = "UI";
    static constexpr std::string_view Dialog = "Dialog";
    static constexpr std::string_view Victory = "Victory";
};

// Several names begin with another one: "Click" also starts "Click Back" and "Click Button".
// Compare whole names, because a prefix match would mix them up.
struct AudioSoundEffects {
    static constexpr std::string_view Click = "Click";
    static constexpr std::string_view ClickBack = "Click Back";
    static constexpr std::string_view ClickButton = "Click Button";
    static constexpr std::string_view ClickPlay = "Click Play";
    static constexpr std::string_view ClickSelect = "Click Select";
    static constexpr std::string_view ClickDropdown = "Click Dropdown";
    static constexpr std::string_view ClickOption = "Click Option";
    static constexpr std::string_view Hover = "Hover";
    static constexpr std::string_view MenuSlide = "Menu Slide";
    static constexpr std::string_view MenuSlideUp = "Menu Slide Up";
    static constexpr std::string_view Complete = "Complete";
    static constexpr std::string_view Popup = "Popup";
    static constexpr std::string_view Slide = "Slide";
    static constexpr std::string_view DetectiveFootsteps = "Detective Footsteps";
    // Spelled differently from the group "Dialog" in AudioSFXGroups, so the two texts do not
    // compare equal.
    static constexpr std::string_view Dialogue = "Dialogue";
    static constexpr std::string_view Ding = "Ding";
    static constexpr std::string_view DragClose = "Drag Close";
    static constexpr std::string_view DragClue = "Drag Clue";
    static constexpr std::string_view DragClueWrong = "Drag Clue Wrong";
    static constexpr std::string_view DragOpen = "Drag Open";
    static constexpr std::string_view Item = "Item";
    static constexpr std::string_view ScreenTransition = "Screen Transition";
    static constexpr std::string_view Lose = "Lose";
    static constexpr std::string_view ChangeScreen = "Change Screen";
    static constexpr std::string_view ClueHover = "Clue Hover";
    static constexpr std::string_view CluePage = "Clue Page";
    static constexpr std::string_view NewEvidence = "New Evidence";
    static constexpr std::string_view AlertHover = "Alert Hover";
    static constexpr std::string_view Pop = "Pop";
    static constexpr std::string_view Gibberish = "Gibberish";
};

// Default and Gameplay have the same text as their namesakes in AudioAmbience and AudioSFXGroups,
// so the text alone does not tell which kind of name it is.
struct AudioStates {
    static constexpr std::string_view Default = "Default";
    static constexpr std::string_view Gameplay = "Gameplay";
    static constexpr std::string_view Pause = "Pause";
};

struct AudioSwitches {
    static constexpr std::string_view ThemeMusic = "Theme Music";
    static constexpr std::string_view VictoryMusic = "Victory Music";
    // The text is "Gameplay 1", unlike the plain "Gameplay" of the groups and states, so the
    // constants of that name are not interchangeable.
    static constexpr std::string_view Gameplay = "Gameplay 1";
};
