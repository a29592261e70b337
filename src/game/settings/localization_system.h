#pragma once

#include <string>
#include <string_view>

#include "engine/core/assets.h"
#include "engine/scene/component.h"
#include "game/settings/language_model.h"

class LevelModel;
class OptionsView;

/// Connects the list of languages with the options and the settings, and lets any text embed the entries of
/// the level being played as {case.key}.
class LocalizationSystem : public Singleton<LocalizationSystem> {
public:
    Task<> PrepareCaseVariables(Asset<const LevelModel> level);
    /// Empties the variables.
    void OnGameplayExit();
    bool IsLanguageBeta(std::string_view locale) const;

    void Read(const Data& data) override;

protected:
    void Start() override;
    void OnDestroy() override;

private:
    Task<> FillCaseVariables(std::string tableName);
    /// Among the available languages; -1 when it is none of them.
    int GetLanguage() const;
    void OnLanguageChanged(int index);

    Asset<LanguageModel> localizationSettings;
    Ref<OptionsView> optionsView;
};
