/*
 * Walks the data of a level's scene, gathers the strings that contain a slash, and preloads those
 * that name an existing sprite, followed by the suspects' portraits. The names are first collected
 * in a set, so a picture used many times is loaded once.
 */
#include "game/level/level_pictures.h"

#include <nlohmann/json.hpp>

#include <set>

#include "game/puzzle/level_model.h"

namespace {

/// Gathers every text that could be a picture's name, following the templates that the data builds on.
void CollectNames(const Data& data, std::set<std::string>& names) {
    if (data.IsString()) {
        const std::string& text = data.Json().get_ref<const std::string&>();
        if (text.find('/') != std::string::npos) names.insert(text);
    } else if (data.IsArray()) {
        for (const Data& item : data.Items()) CollectNames(item, names);
    } else if (data.IsObject()) {
        for (const auto& [key, member] : data.Members()) {
            if (key != "template") {
                CollectNames(member, names);
            } else if (names.insert(member.As<std::string>()).second) {
                // The template's name enters the set before the template is followed, and a known
                // name is not followed again, so templates that refer to each other cannot recurse
                // forever.
                CollectNames(Assets::Follow(member), names);
            }
        }
    }
}

} // namespace

void PreloadPictures(const LevelModel& level) {
    std::set<std::string> names;
    if (level.LevelScene()) Guarded([&] { CollectNames(level.LevelScene()->Source(), names); });
    for (const std::string& name : names) {
        // A slash proves little, since template names are in the set too, so each name is checked
        // before it is loaded.
        if (Sprite::Exists(name)) Sprite::Load(name).Preload();
    }
    for (const SuspectData& suspect : level.Suspects()) suspect.portrait.Preload();
}
