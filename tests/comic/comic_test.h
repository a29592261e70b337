/*
 * Gives the comic tests a fixture that writes comics as JSON, plays them and reads the result.
 * Panel and NewPage return the text of one panel, Comic joins such texts into a page under a
 * director, and Play instantiates the whole and starts it. Tap and the lookup helpers then work on
 * whatever is in the scene, not on a given comic.
 */
#pragma once

#include <fmt/format.h>

#include "engine/core/clock.h"
#include "packages/comic/comic_cutscene_audio.h"
#include "packages/comic/comic_cutscene_launcher.h"
#include "support/engine_test.h"

/// Stands in for the game's input.
class TestAdvanceInput : public ComicCutsceneAdvanceInputBase {
public:
    Event<>& AdvancePerformed() override { return performed; }
    // Ignored, so a tap is delivered even while the comic is not listening, and rejecting it is
    // left to the comic.
    void SetListening(bool) override {}

private:
    Event<> performed;
};

/// Builds small comics from the shipped parts, and plays them with the default timing.
class ComicTest : public EngineTest, public Tracked {
protected:
    // The name must be known before a comic is instantiated, because the JSON from Comic refers to
    // it.
    ComicTest() { ComponentRegistry::Register<TestAdvanceInput>("TestAdvanceInput"); }

    static constexpr auto BLACK_PANEL = R"({"template": "cutscenes/parts.json#black"})";

    /// 400 wide, with one character and the bubble "Hi, you."
    static std::string Panel(std::string_view name, std::string_view components = "") {
        return fmt::format(
            R"({{"name": "{}", "template": "cutscenes/parts.json#panel", "with": {{"box": [0, 0, 400, 400]}},
            "components": {{{}}}, "children": [
                {{"name": "Character", "template": "cutscenes/parts.json#character"}},
                {{"name": "Bubble", "template": "cutscenes/parts.json#bubble", "with": {{"emotion": "Happy"}},
                 "children": [{{"name": "Line", "components": {{"CanvasText": {{"text": "Hi, you."}}}}}}]}}]}})",
            name, components);
    }
    static std::string NewPage(std::string_view name) {
        return Panel(name, R"("ComicPanelSequence": {"isNewPage": true})");
    }

    static std::string Comic(const std::vector<std::string>& panels, std::string_view advance = "{}",
                             std::string_view stage = "{}") {
        return fmt::format(R"({{"name": "Comic", "template": "cutscenes/parts.json#comic",
            "components": {{"ComicCutsceneDirector": {{"timing": {{}}, "advanceSettings": {}}},
                           "ComicCutsceneStage": {}, "TestAdvanceInput": {{}}}},
            "children": [{{"name": "Page", "children": [{}]}}]}})",
                           advance, stage, fmt::join(panels, ","));
    }

    Ref<ComicCutsceneDirector> Play(const std::string& comic) {
        const auto director = Instantiate(comic)->Get<ComicCutsceneDirector>();
        // Subscribes before playing, so that a completion during Play is counted too.
        director->Completed.Add(this, [this] { ++completions; });
        director->Play();
        return director;
    }

    static void Tap() {
        // The first pair of parentheses gets the event, the second raises it. Without an input in
        // the scene nothing happens.
        if (const auto input = Scene::FindFirst<TestAdvanceInput>()) input->AdvancePerformed()();
    }
    // The panel must exist, hidden or not, as the result of Find is used unchecked.
    static bool IsShown(std::string_view name) { return Scene::Find(name)->IsActiveInHierarchy(); }
    template <class T>
    static Ref<T> Part(std::string_view panel, std::string_view name) {
        // Searches inside the panel, since every panel has a Bubble and a Line of the same name.
        return Scene::Find(panel)->Find(name)->Get<T>();
    }

    int completions = 0;
};
