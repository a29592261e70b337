/*
 * Plays at random through raw device reports: presses, keys, sticks, window changes and now and
 * then a scripted errand. Play draws one move after another through MakeMove, steps the game a few
 * frames and checks its log. Most presses go through Hold, which keeps the matching release in
 * `held` and either runs it soon or leaves the control down across later moves. Note writes the
 * moves to a diary, which tells afterwards how the game got where it is. Play has to set `game`
 * before any move is made.
 */
#include "endurance/random_player.h"

#include <fmt/format.h>

#include "engine/core/application.h"
#include "engine/core/clock.h"
#include "engine/input/devices.h"
#include "engine/scene/collider.h"
#include "engine/scene/scene.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/controls/dropdown_field.h"
#include "engine/ui/ui_document.h"
#include "engine/ui/ui_input.h"
#include "game/level/case_system.h"

using namespace Playtest;

namespace {

// Repeated entries are weights: the first gamepad is drawn three times in four.
constexpr InputDevice PADS[] = {FIRST_GAMEPAD, FIRST_GAMEPAD, FIRST_GAMEPAD, {DeviceKind::Gamepad, 1}};
constexpr InputDevice JOYSTICK{DeviceKind::Joystick, 2};

// Goes down the tree from `element`. One that is not displayed or has no layout is left out with
// everything below it, while one that is merely no control still has its children searched.
void CollectPressable(Element& element, bool isAnythingGood, std::vector<Ref<Element>>& found) {
    if (!element.IsDisplayed() || !element.HasLayout()) return;
    const bool isControl =
        element.IsFocusable() || dynamic_cast<Button*>(&element) || element.HasClass(DropdownField::ITEM_CLASS);
    if (isControl || isAnythingGood) found.push_back(&element);
    for (Element* child : element.Children()) CollectPressable(*child, isAnythingGood, found);
}

} // namespace

void RandomPlayer::Play(Sitting& sitting, double seconds) {
    game = &sitting;
    game->Start();
    for (const double end = Time::RealNow() + seconds; Time::RealNow() < end && !game->Machine.IsQuitRequested();) {
        MakeMove();
        // Half of all moves follow within a frame or two, or in the same one.
        game->Step(Below(2) ? Below(3) : Below(20));
        game->CheckLog();
    }
    // Whoever plays on after this must not find a button still down or the window in the
    // background.
    ReleaseAll();
    game->Do("window foreground; window focus");
}

void RandomPlayer::MakeMove() {
    using Self = RandomPlayer;
    // The percentages add up to 100, so any roll from 0 to 99 finds its move; with a smaller sum,
    // some rolls would do nothing.
    constexpr std::pair<int, void (Self::*)()> PERCENTAGES[] = {
        {28, &Self::PressElement}, {8, &Self::PressObject}, {8, &Self::PressAnywhere}, {11, &Self::PressKey},
        {22, &Self::PressButton},  {6, &Self::PushStick},   {1, &Self::TurnWheel},     {1, &Self::Type},
        {1, &Self::Plug},          {2, &Self::Resize},      {2, &Self::SwitchWindow},  {1, &Self::Stutter},
        {3, &Self::Idle},          {3, &Self::ReleaseAll},  {3, &Self::RunErrand}};
    int roll = Below(100);
    for (const auto& [percentage, move] : PERCENTAGES) {
        // Takes each share off the roll until it falls below zero. A roll of 40 goes to 12, then
        // 4, then -4, and so presses anywhere.
        if ((roll -= percentage) < 0) return (this->*move)();
    }
}

// Pointers

void RandomPlayer::PressElement() {
    const bool isAnythingGood = Below(5) == 0;
    std::vector<Ref<Element>> elements;
    for (const auto& document : Scene::FindAll<UiDocument>()) {
        if (document->IsActiveAndEnabled()) CollectPressable(*document->GetPanel(), isAnythingGood, elements);
    }
    // Draws without putting back: a random element is swapped to the end and removed, until one
    // can be pressed or none is left.
    while (!elements.empty()) {
        std::swap(elements[Below(elements.size())], elements.back());
        Element& element = *elements.back();
        elements.pop_back();

        const Vec2 middle = ScreenBounds(element).Center();
        // Something else covers the middle, so a press there would not reach this element. A hit
        // on one of its children counts as its own.
        if (!element.Contains(UiInput::ElementAt(middle))) continue;
        // Or most sittings would be over before they had begun.
        const std::string name = Describe(&element);
        if (name.find("Quit") == name.npos || Below(5) == 0) return PressAt(middle, name);
    }
}

void RandomPlayer::PressObject() {
    const auto colliders = Scene::FindAll<Collider>();
    if (colliders.empty()) return;
    SceneObject& object = OneOf(colliders)->Object();
    if (const Aim aim = AimAt(Target(object)); aim.Point) PressAt(*aim.Point, object.Name);
}

void RandomPlayer::PressAnywhere() {
    PressAt(AnyPoint(), "anywhere");
}

void RandomPlayer::PressAt(Vec2 point, std::string_view what) {
    using enum PointerSample::Kind;
    // Half the presses come from the mouse. The rest come from pointer 1, or from pointer 2 one
    // time in four.
    const int pointer = Below(2) ? PointerSample::MOUSE_ID : 1 + (Below(4) == 0);
    const bool isMouse = pointer == PointerSample::MOUSE_ID;
    const int button = isMouse && Below(15) == 0 ? 1 + Below(2) : 0;
    // One press in ten turns into a drag that ends at some other point.
    const Vec2 end = Below(10) == 0 ? AnyPoint() : point;
    const auto ending = !isMouse && Below(20) == 0 ? Cancel : Up;
    const std::string control = fmt::format("pointer {} button {}", pointer, button);

    // This control may still be held from an earlier move, and has to come up before it can go
    // down again.
    Release(control);
    Note(fmt::format("{} on {} at {:.0f} {:.0f}", control, what, point.x, point.y));
    if (isMouse) Devices::ReportPointer({Move, pointer, 0, point});
    Devices::ReportPointer({Down, pointer, button, point});
    // Captures by copy, because a held press may be released long after this call has returned.
    Hold(control, [=] {
        Devices::ReportPointer({Move, pointer, 0, end});
        Devices::ReportPointer({ending, pointer, button, end});
    });
}

void RandomPlayer::TurnWheel() {
    Note("wheel");
    // From -10 to 10, zero included.
    Devices::ReportPointer({.What = PointerSample::Kind::Wheel, .Position = AnyPoint(), .Wheel = {0, Below(21) - 10}});
}

Vec2 RandomPlayer::AnyPoint() {
    // A held mouse is followed beyond the window's edge.
    return Screen::Size() * (Vec2{Fraction(), Fraction()} * 1.1f - 0.05f);
}

// Keys and gamepads

void RandomPlayer::PressKey() {
    // Escape and enter stand here twice, so each is drawn twice as often as any other key.
    constexpr const char* KEYS[] = {"escape",     "escape",    "enter",    "enter",     "space",  "tab", "upArrow",
                                    "downArrow",  "leftArrow", "home",     "end",       "delete", "e",   "q",
                                    "rightArrow", "leftShift", "leftCtrl", "backspace", "r",      "t",   "a",
                                    "c",          "v",         "x",        "l"};
    const std::string key = OneOf(KEYS);
    Note("key " + key);
    Devices::ReportKey(key, true);
    Hold("key " + key, [key] { Devices::ReportKey(key, false); });
}

void RandomPlayer::Type() {
    constexpr const char* TEXTS[] = {"ALIBI", "638", "almíbar", " ", "<b>{0}", "\"\\%s", "e\u0301\U0001F408", "עברית"};
    // The clipboard gets the same text, so a later paste brings it up again.
    const std::string text = game->Machine.ClipboardText = OneOf(TEXTS);
    Note("type " + text);
    Devices::ReportText(text);
    if (const auto& keyboard = game->Machine.Keyboard) {
        using enum OnScreenKeyboard::Status;
        // Answers an on-screen keyboard only while it is showing: two times in three with the text
        // accepted, otherwise cancelled.
        if (keyboard->State == Visible) *keyboard = {Below(3) ? Done : Canceled, text};
    }
}

void RandomPlayer::PressButton() {
    constexpr const char* BUTTONS[] = {"buttonSouth",  "buttonSouth",   "buttonSouth",  "buttonEast", "buttonEast",
                                       "buttonWest",   "buttonNorth",   "start",        "select",     "dpad/up",
                                       "dpad/down",    "dpad/left",     "dpad/right",   "trigger",    "leftTrigger",
                                       "leftShoulder", "rightShoulder", "rightTrigger", "buttonNorth"};
    const std::string button = OneOf(BUTTONS);
    // "trigger" goes to the joystick, and all the other buttons go to a gamepad.
    const InputDevice pad = button == "trigger" ? JOYSTICK : OneOf(PADS);
    const std::string control = fmt::format("pad {} {}", pad.Id, button);
    Release(control);
    Note(control);
    Devices::ReportButton(pad, button, 1);
    Hold(control, [=] { Devices::ReportButton(pad, button, 0); });
}

void RandomPlayer::PushStick() {
    const InputDevice pad = Below(8) ? OneOf(PADS) : JOYSTICK;
    const std::string stick = pad == JOYSTICK ? "stick" : Below(5) ? "leftStick" : "rightStick";
    // Each axis runs from -1 to 1 on its own, so a push into a corner can be longer than 1.
    const Vec2 way = Vec2{Fraction(), Fraction()} * 2.0f - 1.0f;
    const std::string control = fmt::format("pad {} {}", pad.Id, stick);
    Note(fmt::format("{} to {:.1f} {:.1f}", control, way.x, way.y));
    Devices::ReportStick(pad, stick, way);
    Hold(control, [=] { Devices::ReportStick(pad, stick, {0, 0}); });
}

// A pad can go while one of its controls is held; the release stays in `held` and is still
// reported later.
void RandomPlayer::Plug() {
    const InputDevice pad = OneOf(PADS);
    const bool connected = Below(2);
    Note(fmt::format("pad {} {}", pad.Id, connected ? "plugged in" : "unplugged"));
    Devices::ReportConnection(pad, connected);
}

// Stores the release before stepping, so that it is not lost if the control stays down. One time
// in twelve it does, until the same control is used again or ReleaseAll runs; otherwise it comes
// up after 0 to 3 frames.
void RandomPlayer::Hold(std::string control, std::function<void()> release) {
    held[control] = std::move(release);
    if (Below(12) == 0) return Note("  and holds it");
    game->Step(Below(4));
    Release(control);
}

void RandomPlayer::Release(const std::string& control) {
    // Taken out of `held` before it runs, so a release runs once. A control that is not held is
    // passed over.
    if (const auto entry = held.extract(control)) entry.mapped()();
}

void RandomPlayer::ReleaseAll() {
    if (!held.empty()) Note("lets go");
    for (const auto& [control, release] : std::exchange(held, {})) release();
}

// The machine

void RandomPlayer::Resize() {
    constexpr glm::ivec2 SIZES[] = {{1920, 1080}, {1280, 720}, {1024, 768}, {3440, 1440}, {720, 1280}, {1, 1}};
    // One time in four both sides are drawn freely, from 1 to 2000.
    const glm::ivec2 size = Below(4) ? OneOf(SIZES) : glm::ivec2{1 + Below(2000), 1 + Below(2000)};
    Note(fmt::format("screen {} {}", size.x, size.y));
    game->Machine.Size = size;
}

void RandomPlayer::SwitchWindow() {
    const bool isMinimised = Below(3) == 0;
    Note(isMinimised ? "window background" : "window blur");
    game->Do(isMinimised ? "window blur; window background" : "window blur");
    // Undoes either case, since bringing the window to the foreground is also asked for after a
    // mere blur.
    Hold("window", [this] { game->Do("window foreground; window focus"); });
}

void RandomPlayer::Stutter() {
    Note("a long frame");
    // A single frame of up to two seconds, after which the usual length comes back.
    const double usual = std::exchange(game->Machine.FrameSeconds, 2 * Fraction());
    game->Step();
    game->Machine.FrameSeconds = usual;
}

void RandomPlayer::Idle() {
    Note("waits");
    game->StepSeconds(3 * Fraction());
}

// Errands

void RandomPlayer::RunErrand() {
    constexpr const char* IN_MENUS[] = {
        "click SelectPuzzleBtn/BtnMenu; click CaseSelectView/ConfirmBtn",
        "click CaseSelectView/ConfirmBtn",
        "click SecretFilesBtn/BtnMenu; wait 1; click SecretFileItem[0]; click PlayBtn.active",
        "click SecretFileItem[1]; click PlayBtn.active",
        "click OptionsBtn/BtnMenu; click LanguageSelector/Next",
    };
    constexpr const char* IN_LEVELS[] = {
        "explore 1",
        "explore 4",
        "solve",
        "solve; click GameplayView/ConfirmButton",
        "click PauseButton; click OptionsButton; click LanguageSelector/Next; click OptionsView/BackBtn",
    };
    // Without a CaseSystem there is neither a menu nor a level to run an errand in.
    if (!CaseSystem::Instance()) return;
    const std::string_view errand = IsInLevel() ? OneOf(IN_LEVELS) : OneOf(IN_MENUS);
    // A held control, an odd window size or another device in hand would spoil the script's
    // clicks.
    ReleaseAll();
    game->Do("screen 1280 720");
    game->TakePointer();
    Note(errand);

    // Errands often fail, so they get a short timeout of 2, or 5 for exploring, and the usual one
    // is put back afterwards.
    const float patience = std::exchange(game->Timeout, errand.starts_with("explore") ? 5 : 2);
    try {
        game->Do(errand);
    } catch (const Failure&) {
        Note("  and gives up"); // something is in the way, as it often will be
    }
    game->Timeout = patience;
}

void RandomPlayer::Note(std::string_view move) {
    // The exchange stores the new situation and returns the old one, so a heading is written only
    // when the situation has changed since the last note.
    if (const std::string now = Situation(); std::exchange(situation, now) != now) diary += "== " + now + "\n";
    diary += fmt::format("frame {}: {}\n", Time::Frame(), move);
}
