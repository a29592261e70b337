/*
 * Declares a view that builds its sheet from a model and three element templates, and takes its
 * open state from a style class on the root element. Wheel, key, stick and drag scrolling share
 * the three constants below and a single viewport.
 */
#pragma once

#include <optional>

#include "game/menus/credits_model.h"
#include "game/menus/credits_tooltip.h"
#include "game/menus/transition_watch.h"
#include "game/views/base_view.h"

/// The credits: a sheet built from a CreditsModel, scrolled by wheel, keys, stick and drag.
class CreditsView : public BaseView {
public:
    static constexpr float NavigationScrollStep = 72;
    static constexpr float GamepadScrollSpeed = 480;
    static constexpr float DragScrollThreshold = 2;

    void OpenView() override;
    void BuildCredits();
    // Reads the class afresh on each call, so there is no separate flag to keep in step. `_root`
    // is dereferenced unchecked and must be set first.
    bool IsCreditsActive() const { return !_root->HasClass("inactive"); }

    void Read(const Data& data) override;

protected:
    void Awake() override;
    void Start() override;
    void Update() override;

private:
    void AddTextBlock(const CreditsCategoryEntry& entry);
    void AddGroup(const CreditsCategoryEntry& entry);
    void AddMemberLine(Element& list, const CreditsCategoryEntry& entry);
    void AddPlaceholderLine(Element& list, const LocalizedString& text);

    Task<> OpenRoutine();
    void OnBack();
    void OnNavigationMove(NavigationMoveEvent& event);
    Task<> RefreshScrollGlyph();

    Asset<CreditsModel> _creditsModel;
    UiTemplate _categoryTemplate;
    UiTemplate _memberTemplate;
    UiTemplate _textBlockTemplate;
    Sprite _touchScrollIcon;

    Ref<Element> _backButton;
    Ref<Element> _creditsContent;
    Ref<Element> _inputGlyph;
    // Like the tooltip below, empty until it is emplaced, so it must hold a value before it is
    // dereferenced.
    std::optional<ScrollableViewport> _scroller;
    std::optional<CreditsTooltip> _tooltip;
    TransitionWatch _transition;
};
