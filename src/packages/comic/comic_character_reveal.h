#pragma once

#include <optional>

#include "engine/scene/component.h"
#include "engine/tween/tween.h"
#include "packages/comic/comic_cutscene_timing.h"

/// `Auto` fills a filled image and scales any other.
enum class ComicCharacterRevealAnimation { None, Auto, FadeScale, FadeFill, FadeOnly };
DATA_ENUM(ComicCharacterRevealAnimation, None, Auto, FadeScale, FadeFill, FadeOnly)

/// Before the panel's bubbles, or after the last of them.
enum class ComicCharacterPlayOrder { Parallel, AfterAll };
DATA_ENUM(ComicCharacterPlayOrder, Parallel, AfterAll)

/// Brings a character's image into its panel.
class ComicCharacterReveal : public Component {
public:
    ComicCharacterPlayOrder PlayOrder() const { return playOrder; }

    void EnsureReady() { CacheRest(); }
    /// Only the first time.
    void CacheRest();
    void RestoreRest();
    void PrepareHidden();
    /// Joins it, so that all characters of a group start together.
    void AppendReveal(const Sequence& master, const ComicCutsceneTiming& timing, const SceneObject* link);
    void FreezeSettled();

    void Read(const Data& data) override;

private:
    struct Rest {
        Vec2 position;
        Vec3 scale;
    };

    void Awake() override { EnsureReady(); }

    ComicCharacterRevealAnimation EffectiveAnimation() const;
    /// One that has no animation stays as it was authored.
    void Hide(float scale);
    /// The rest layout, with that alpha and fill, and with that factor of the scale if it scales in.
    void SetLook(float progress, float scale);

    ComicCharacterRevealAnimation revealAnimation = ComicCharacterRevealAnimation::Auto;
    ComicCharacterPlayOrder playOrder = ComicCharacterPlayOrder::Parallel;
    std::optional<Rest> rest;
};
