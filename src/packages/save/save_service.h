#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/data.h"
#include "engine/core/event.h"
#include "packages/save/save_strategy.h"

namespace Brassweir::SaveSystem::Runtime {

/// What a load makes of a saved text: all of its record, part of it (the rest takes its defaults), or nothing.
enum class Legibility { Whole, Partly, Unreadable };

/// How a saved text reads; for one that is not whole, what is left out or why nothing can be read.
struct Judgement {
    Legibility Verdict = Legibility::Whole;
    std::string Why;
};

/// A record read from one copy, with each member that it cannot give taken from another copy that can give it.
struct Completion {
    /// The record, whole.
    std::string Text;
    /// The places of the members taken from the other copy, such as "/MaxCase". None when it had nothing to give:
    /// then the text is the first copy's, as it was.
    std::vector<std::string> Taken;
};

/// Turns records into JSON text for a storage strategy, and back. A record has `Read(const Data&)` and
/// `ToJson()`. Failures reach the caller; a missing file is none.
class SaveService : public Tracked {
public:
    static inline Event<const SaveService&> OnSaving;
    static inline Event<const SaveService&> OnSave;
    static inline Event<const SaveService&> OnLoading;
    static inline Event<const SaveService&> OnLoad;

    explicit SaveService(std::shared_ptr<ISaveStrategy> strategy) : _saveStrategy(std::move(strategy)) {}
    void SetStrategy(std::shared_ptr<ISaveStrategy> strategy) { _saveStrategy = std::move(strategy); }

    template <class T>
    void SaveGame(const std::string& fileName, const T& data) {
        _saveStrategy->Save(fileName, ToText(data.ToJson()));
        OnSave(*this);
    }

    /// Saves the record as it is now: it may change or go while the task runs.
    template <class T>
    Task<> SaveGameAsync(std::string fileName, const T& data) {
        OnSaving(*this);
        return SaveTextAsync(std::move(fileName), ToText(data.ToJson()));
    }

    /// With `dropped`, a record that is partly damaged gives what can be read of it, and `dropped` lists what
    /// was left out (Data::Dropped); without, the whole record fails.
    template <class T>
    std::optional<T> LoadGame(const std::string& fileName, std::vector<std::string>* dropped = nullptr) {
        const SavedText text = _saveStrategy->Load(fileName);
        OnLoad(*this);
        return FromText<T>(text, fileName, dropped);
    }

    /// `dropped` as for LoadGame; it must outlive the task.
    template <class T>
    Task<std::optional<T>> LoadGameAsync(std::string fileName, std::vector<std::string>* dropped = nullptr) {
        OnLoading(*this);
        const Task<SavedText> load = _saveStrategy->LoadAsync(fileName);
        const SavedText text = co_await load;
        OnLoad(*this);
        co_return FromText<T>(text, fileName, dropped);
    }

    void Delete(const std::string& fileName) { _saveStrategy->Delete(fileName); }

    /// How a load with `dropped` would read the text as a T.
    template <class T>
    static Judgement Judge(const std::string& fileName, const std::string& text) {
        std::vector<std::string> dropped;
        try {
            FromText<T>(text, fileName, &dropped);
        } catch (const std::exception& failure) {
            return {Legibility::Unreadable, failure.what()};
        }
        return dropped.empty() ? Judgement() : Judgement{Legibility::Partly, Listed(dropped)};
    }

    /// The record that `preferred` holds as a load with `dropped` reads it, with each member that cannot be read
    /// there taken from `other` where it can be read. Throws where `preferred` cannot be read at all.
    template <class T>
    static Completion Complete(const std::string& fileName, const std::string& preferred, const std::string& other) {
        const auto droppedFrom = [&](const std::string& text) {
            std::vector<std::string> dropped;
            FromText<T>(text, fileName, &dropped);
            return dropped;
        };
        std::vector<std::string> otherDropped;
        try {
            otherDropped = droppedFrom(other);
        } catch (const std::exception&) {
            return {preferred, {}};
        }
        Completion completion;
        const std::string patched =
            TakeMembers(fileName, preferred, droppedFrom(preferred), other, otherDropped, &completion.Taken);
        if (completion.Taken.empty()) return {preferred, {}};
        std::vector<std::string> stillDropped;
        completion.Text = ToText(FromText<T>(patched, fileName, &stillDropped)->ToJson());
        return completion;
    }

private:
    /// `preferred` with each member at a place in `dropped` put in from `other`, unless `other` has no member
    /// there or drops it too. Each member so taken is added to `taken`.
    static std::string TakeMembers(const std::string& fileName, const std::string& preferred,
                                   const std::vector<std::string>& dropped, const std::string& other,
                                   const std::vector<std::string>& otherDropped, std::vector<std::string>* taken);
    static std::string ToText(const nlohmann::ordered_json& json);
    /// "a; b; c"
    static std::string Listed(const std::vector<std::string>& parts);

    template <class T>
    static std::optional<T> FromText(const SavedText& text, const std::string& fileName,
                                     std::vector<std::string>* dropped) {
        if (!text) return std::nullopt;
        if (!dropped) return Data::Parse(*text, fileName).As<T>();
        const Data data = Data::ParseSalvaging(*text, fileName);
        T record = data.As<T>();
        *dropped = data.Dropped();
        return record;
    }

    Task<> SaveTextAsync(std::string fileName, std::string text);

    std::shared_ptr<ISaveStrategy> _saveStrategy;
};

} // namespace Brassweir::SaveSystem::Runtime
