/*
 * Builds the scenes of the shipped levels without waking them and checks that a player can get
 * from them what the puzzles need. SceneCheck runs the checks; the central one simulates a
 * tireless player, whose gains gather in Findings, and compares these with the level's clues,
 * hints and missions. AuthoredPlaces serves the error messages: it walks a scene's data alongside
 * the built objects, so that two objects of the same name can be told apart by where they are
 * written.
 */
#include <algorithm>
#include <map>
#include <set>

#include "check_content/content_check.h"
#include "engine/scene/scene.h"
#include "game/exploration/hidden_objects.h"
#include "game/exploration/pathing.h"
#include "game/exploration/speakers.h"
#include "game/exploration/walk_graph.h"

namespace {

/// Half of what both a 4:3 and a 20:9 screen show of a room without dragging, less a margin.
constexpr Vec2 ALWAYS_IN_VIEW{8.7f, 5.1f};

template <class Result>
const Result* ResultOf(const InteractionConfig& config) {
    // Null when the interaction yields another kind of result, which lets Findings::Complete try
    // the kinds one after the other.
    return dynamic_cast<const Result*>(config.Result());
}

/// What a player who tries everything comes away with.
struct Findings {
    std::set<std::string> Unlocked;
    LevelInteractionState Progress;
    std::set<int> Clues;
    std::set<const MissionData*> RevealedMissions;
    int Hints = 0;

    bool IsDone(const InteractionConfig& config) const { return Progress.IsInteractionCompleted(config.Id()); }
    bool IsDone(const MissionData& mission) const {
        // A mission that requires no interactions counts as done from the start.
        return std::ranges::all_of(mission.requiredInteractions,
                                   [this](const auto& id) { return Progress.IsInteractionCompleted(id); });
    }
    bool IsOpen(const InteractionConfig& config) const {
        // An interaction that starts locked and has no prerequisites opens only when another one's
        // result names its id. The HasPrerequisites test keeps an empty list from counting as
        // fulfilled.
        return config.InitiallyUnlocked() || Unlocked.contains(config.Id()) ||
               (config.HasPrerequisites() && Progress.CheckPrerequisites(config.Prerequisites()));
    }

    void Complete(const InteractionConfig& config) {
        // TryEverything comes here again for the same interaction in later rounds; without this,
        // its hints would be added each time.
        if (IsDone(config)) return;
        Progress.MarkInteractionCompleted(config.Id());
        if (const auto* result = ResultOf<ClueInteractionResult>(config))
            Clues.insert(result->clueIndices.begin(), result->clueIndices.end());
        if (const auto* result = ResultOf<HintInteractionResult>(config)) Hints += result->amount;
        if (const auto* result = ResultOf<MissionInteractionResult>(config))
            RevealedMissions.insert(result->mission.get());
        if (const auto* result = ResultOf<InteractionInteractionResult>(config)) {
            Unlocked.insert(result->interactionRequirements.begin(), result->interactionRequirements.end());
        }
    }
};

/// Where each object of a built scene is written: the data that names it in the outermost file, found by
/// following the templates as the builder does.
class AuthoredPlaces {
public:
    AuthoredPlaces(const SceneObject& root, const Data& source) {
        const Data defaults = source["parameters"];
        Visit(root, defaults.Exists() ? source.With({}, defaults) : source);
    }

    /// "cases/case_1/level_1/scene.json at /children/4"
    std::string Of(const SceneObject& object) const {
        const auto found = places.find(&object);
        if (found == places.end()) return object.Name;
        return fmt::format("{} at {}", found->second.File(), found->second.Place());
    }

private:
    // A child of the same name as one that the templates made is that one; any other is the next one made.
    void Visit(const SceneObject& object, const Data& data) {
        // The template is visited first, for the same object. Its children are then already
        // counted in `made`, and the place it records for the object is overwritten below, so the
        // outermost data wins.
        if (const Data base = data["template"]; base.Exists()) {
            const Data source = Assets::Follow(base);
            Visit(object, source.With(data["with"], source["parameters"]));
        }
        places.insert_or_assign(&object, data);
        const std::vector<SceneObject*>& children = object.Children();
        // A reference into a std::map stays valid while the recursive calls add entries for other
        // objects.
        std::size_t& made = madeChildren[&object];
        // Fixed before the loop, so only children made by templates can be matched by name. Say a
        // template made Door and Lamp, and this data lists Lamp, Key and Key: Lamp is found among
        // the first two and visited again, while the Keys become the third and fourth child, the
        // second not being taken for the first.
        const auto inherited = children.begin() + std::ptrdiff_t(made);
        for (const Data& childData : data["children"].Items()) {
            std::string name;
            childData.Read("name", name);
            const auto same = std::ranges::find(children.begin(), inherited, name, &SceneObject::Name);
            if (!name.empty() && same != inherited) {
                Visit(**same, childData);
            } else if (made < children.size()) {
                Visit(*children[made++], childData);
            }
        }
    }

    std::map<const SceneObject*, Data> places;
    std::map<const SceneObject*, std::size_t> madeChildren;
};

/// Checks one level's scene, built but never woken, against its interactions and its puzzle.
class SceneCheck {
public:
    // Keeps references, so the level and the scene must outlive it.
    SceneCheck(const ShippedLevel& level, SceneObject& scene)
        : name(level.Name), level(*level.Model), configs(level.Model->InteractionRequirements().Get()), scene(scene) {}

    void Run() const {
        CheckIds();
        CheckTexts();
        CheckReach();
        CheckPaths();
        CheckPlacing();
    }

private:
    void Expect(bool holds, const std::string& problem) const {
        if (!holds) Log::Error("{}: {}", name, problem);
    }

    void CheckIds() const {
        std::set<std::string> ids;
        for (const auto& config : configs) {
            Expect(!config->Id().empty() && ids.insert(config->Id()).second,
                   fmt::format("the id \"{}\" is not unique", config->Id()));
        }
        // The level record knows a found hint giver by its name.
        const AuthoredPlaces places(scene, level.LevelScene()->Source());
        std::map<std::string, Ref<HiddenObjectHintGiver>> givers;
        for (const auto& giver : scene.GetAllInChildren<HiddenObjectHintGiver>()) {
            // On a repeated id, emplace keeps the earlier giver and returns it, so the message can
            // name both places.
            const auto [first, isNew] = givers.emplace(giver->RecordId(), giver);
            Expect(isNew,
                   fmt::format("the hint givers {} and {} are both called {}, so finding one finds both",
                               places.Of(first->second->Object()), places.Of(giver->Object()), giver->Object().Name));
        }
        for (const auto& controller : scene.GetAllInChildren<InteractionController>()) {
            for (const auto& config : controller->Interactions()) {
                Expect(std::ranges::count(configs, config) > 0,
                       config->Id() + " is not among the level's interactions");
            }
            Expect(!controller->Get<PointOfInterest>() || controller->Interactions().size() == 1,
                   controller->Object().Name + " vanishes when it is inspected, so it needs exactly one interaction");
        }
    }

    void CheckTexts() const {
        const auto checkConversation = [this](const Asset<Conversation>& conversation) {
            if (!conversation) return;
            for (const auto& sentence : conversation->sentences) ExpectInEveryLanguage(sentence.text, name);
        };
        const auto checkDialogue = [this](const Asset<DialogueModel>& dialogue) {
            if (!dialogue) return;
            for (const auto& sentence : dialogue->Sentences()) {
                if (!sentence.text.IsEmpty()) ExpectInEveryLanguage(sentence.text, name);
            }
        };
        checkConversation(level.EndLevelConversation().Get());
        for (const auto& config : configs) {
            checkConversation(config->Conversation());
            checkDialogue(config->Dialogue());
        }
        for (const auto& remark : scene.GetAllInChildren<InteractionDialog>()) checkDialogue(remark->Dialogue());
    }

    // Repeats rounds until one completes nothing new, since what is done late in a round may open
    // something tried early in it. If an item waits for a mission that the controllers finish in
    // round one, its spawner releases it in round two, and round three, adding nothing, is the
    // last. A second call with the same Findings carries on from there, which CheckReach relies
    // on.
    void TryEverything(Findings& found) const {
        // The -1 wraps to the largest size_t, so the first round always runs.
        for (std::size_t before = -1; before != found.Progress.completedInteractions.size();) {
            before = found.Progress.completedInteractions.size();
            // Worked out anew each round, before the controllers are tried: an item stays hidden
            // while none of its interactions is open or its mission is unfinished.
            std::set<const InteractionController*> stillHidden;
            for (const auto& spawner : scene.GetAllInChildren<HiddenObjectSpawner>()) {
                const Ref<InteractionController> item = spawner->InteractableObject()->InteractionController();
                const auto& gate = spawner->PrerequisiteMission();
                const bool offers = std::ranges::any_of(item->Interactions(),
                                                        [&](const auto& config) { return found.IsOpen(*config); });
                if (!offers || (gate && !found.IsDone(*gate))) {
                    stillHidden.insert(item);
                } else if (spawner->InteractionRequirement()) {
                    found.Complete(*spawner->InteractionRequirement());
                }
            }
            for (const auto& controller : scene.GetAllInChildren<InteractionController>()) {
                // A chain is offered in order: a locked link holds up those after it.
                for (const auto& config : controller->Interactions()) {
                    // Tested again for each link, because completing one can open the next within
                    // the same pass.
                    if (stillHidden.contains(controller) || !found.IsOpen(*config)) break;
                    found.Complete(*config);
                }
            }
        }
    }

    void CheckReach() const {
        const int clueCount = int(level.Clues().size());
        Findings found;
        TryEverything(found);
        // This count has to come before the requirements of the locked rows are completed below:
        // with 6 clues of which 2 are locked, exactly 4 must be in reach here.
        Expect(
            int(found.Clues.size()) == clueCount - level.LockedClues(),
            fmt::format("{} clues can be found at first, not {}", found.Clues.size(), clueCount - level.LockedClues()));

        // Completed without asking whether they are open; whatever they lead to is then found by
        // the second run.
        for (const auto& config : level.LockedRowsInteractionRequirements().Get()) found.Complete(*config);
        TryEverything(found);
        // Clue indices count from 0, messages from 1. Erasing each expected index leaves behind
        // just those that the puzzle has no clue for, which the next check reports.
        for (int clue = 0; clue < clueCount; ++clue)
            Expect(found.Clues.erase(clue) > 0, fmt::format("clue {} can't be found", clue + 1));
        Expect(found.Clues.empty(), "an interaction yields a clue that the puzzle lacks");
        for (const auto& config : configs) Expect(found.IsDone(*config), config->Id() + " can't be reached");

        // TryEverything counts only the hints that interactions yield; those of the hint givers
        // come on top.
        for (const auto& giver : scene.GetAllInChildren<HiddenObjectHintGiver>()) found.Hints += giver->Amount();
        Expect(found.Hints == level.HintsInLevel(),
               fmt::format("{} hints can be found, not {}", found.Hints, level.HintsInLevel()));
        for (const auto& mission : level.Missions()) {
            Expect(mission->isVisible || found.RevealedMissions.contains(mission.get()),
                   "nothing reveals the mission " + mission->id);
            Expect(found.IsDone(*mission), "nothing completes the mission " + mission->id);
        }
    }

    void CheckPaths() const {
        const Ref<WalkGraph> graph = scene.GetInChildren<WalkGraph>();
        if (!graph) return Expect(false, "the scene has no walk graph");
        graph->DerivePaths();

        const Ref<PathingSystem> pathing = graph->Get<PathingSystem>();
        const auto spots = graph->StandingSpots();
        // Each pair is tried in both directions. A spot that 3 others can't reach is reported
        // once, with the count 3, rather than three times.
        for (const auto& to : spots) {
            const auto cutOff = std::ranges::count_if(spots, [&](const auto& from) {
                return from != to && !pathing->FindPath(from->Position(), to->Position());
            });
            const std::string& owner = to == pathing->Target() ? to->Name : to->Parent()->Name;
            Expect(cutOff == 0, fmt::format("from {} standing spots there is no path to that of {}", cutOff, owner));
        }
    }

    void CheckPlacing() const {
        for (const auto& collider : scene.GetAllInChildren<Collider>()) {
            // Only the middle has to lie within 8.7 to either side and 5.1 up or down: a large
            // collider may stick out, while one centred at x = 9 is reported.
            const Vec2 middle = collider->Bounds().Center();
            Expect(Rect::FromCorners(-ALWAYS_IN_VIEW, ALWAYS_IN_VIEW).Contains(middle),
                   collider->Object().Name + " is out of view on some screens");
        }
    }

    const std::string& name;
    const LevelModel& level;
    const InteractionConfig::List& configs;
    SceneObject& scene;
};

} // namespace

CONTENT_CHECK(ScenesYieldAllThatTheirLevelsNeed) {
    for (const ShippedLevel& level : ShippedLevels()) {
        if (!level.Model->LevelScene()) {
            Log::Error("{}: the level has no \"levelScene\".", level.Name);
        } else if (const Ref<SceneObject> scene = level.Model->LevelScene()->InstantiateAsleep()) {
            SceneCheck(level, *scene).Run();
        }
    }
}
