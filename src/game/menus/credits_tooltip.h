#pragma once

#include <optional>

#include "engine/tween/tween.h"
#include "engine/ui/label.h"
#include "game/views/scrollable_viewport.h"

/// The credits' one floating note, which shows a group's quote above its names while they are hovered or after
/// they were tapped. A "container" is a group's "credits-member-container" element; positions are the panel's.
class CreditsTooltip : public Tracked {
public:
    CreditsTooltip(Element& root, ScrollableViewport& scroller);

    void PrepareMemberHover(Element& container, const LocalizedString& quote);
    void HideActiveTooltip() { HideOverlayTooltip(true); }
    /// Only when the container is the hovered one.
    void HideContainerTooltip(const Element* container, bool clearHovered);
    /// Looks again at what lies under the mouse, after the content has changed.
    void RefreshHover();

private:
    void ShowContainerTooltip(Ref<Element> container);
    Task<> PlaceAndAppear(Ref<Element> container);
    bool ApplyTooltipOverlayPosition(Element* container);
    void AnimateOverlayAppear();
    void StartFloating();
    void HideOverlayTooltip(bool clearHovered);
    /// Puts the overlay in its rest state, with the classes of a shown or a hidden one.
    void ResetOverlay(bool shown);

    void OnMemberEnter(PointerEnterEvent& event);
    void OnMemberLeave(PointerLeaveEvent& event);
    void OnPointerMove(PointerMoveEvent& event);
    void OnScrolled(std::optional<Vec2> position);
    void FollowHoveredLine();
    void HandleTouchTap(Vec2 position);
    void RefreshHoverAfterScroll(Vec2 position);

    Ref<Element> PickMemberContainerAt(Vec2 position) const;
    bool IsMemberVisibleInViewport(Element* container) const;

    const ScrollableViewport& scroller;
    const Ref<Element> _tooltipOverlay;
    const Ref<Label> _tooltipContent;
    const Ref<Element> _containerBg;
    const Ref<Element> _creditsViewport;
    Ref<Element> _hoveredContainer;
    bool _isTooltipVisible = false;
    /// Opened by a tap: it stays when the finger leaves.
    bool _isTooltipSticky = false;
    Tween _tooltipTween;
    Tween _disappearTween;
    std::optional<Vec2> _lastPointerPosition;
};
