#pragma once

#include <string>
#include <vector>

#include "engine/core/assets.h"
#include "game/dialogue/conversation.h"
#include "game/dialogue/dialogue_model.h"
#include "game/dialogue/thought_state.h"
#include "game/exploration/interaction_results.h"

/// One authored interaction of a level: what is said, when it is offered and what it yields.
class InteractionConfig {
public:
    using List = std::vector<Asset<InteractionConfig>>;

    void Read(const Data& data);

    /// The key of all progress; unique within a level.
    const std::string& Id() const { return id; }
    /// What a character says; may be none.
    const Asset<DialogueModel>& Dialogue() const { return dialogue; }
    /// What an inspected item plays; may be none.
    const Asset<::Conversation>& Conversation() const { return conversation; }
    bool InitiallyUnlocked() const { return initiallyUnlocked; }
    /// It unlocks by itself once all of these are completed, if there are any.
    const List& Prerequisites() const { return prerequisites; }
    bool HasPrerequisites() const { return !prerequisites.empty(); }
    /// May be none.
    const IInteractionResult* Result() const { return result.get(); }
    ::ThoughtState ThoughtState() const { return thoughtState; }

    // For authoring tools.
    void SetId(std::string newId) { id = std::move(newId); }
    void SetPrerequisites(List configs) { prerequisites = std::move(configs); }
    void SetThoughtState(::ThoughtState state) { thoughtState = state; }
    void SetAsAvailable() { initiallyUnlocked = true; }

private:
    std::string id;
    Asset<DialogueModel> dialogue;
    Asset<::Conversation> conversation;
    bool initiallyUnlocked = false;
    List prerequisites;
    std::unique_ptr<IInteractionResult> result;
    ::ThoughtState thoughtState = ::ThoughtState::None;
};

/// A bare dialogue with a thought, outside the unlock rules. Nothing plays these.
struct Interaction {
    bool IsEnabled = false;
    Asset<DialogueModel> dialogue;
    ThoughtState thoughtState = ThoughtState::None;

    void Read(const Data& data);
};
