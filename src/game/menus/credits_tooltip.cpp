/*
 * Shows one shared note above whichever credits line is hovered or tapped. PrepareMemberHover
 * stores a line's quote on its container, and pointer, tap and scroll handlers then decide which
 * container counts as hovered. Showing takes two steps: the text is set on a transparent overlay,
 * and a frame later the overlay is placed and animated in. Hiding fades it out and returns it to
 * its rest state. The hovered container, the visible flag and the sticky flag are shared by all
 * these paths, so changes to them must keep the three consistent.
 */
#include "game/menus/credits_tooltip.h"

#include "engine/ui/element_tweens.h"
#include "engine/ui/ui_document.h"
#include "game/sound/audio_bindings.h"

namespace {
// The note starts this far below its place and rises to it; on hiding it sinks by the same amount.
constexpr float TooltipInitialY = 10;
constexpr float REST_SCALE = 0.8f;
// Stands in for the overlay's size, each side separately, while layout still reports zero.
constexpr Vec2 UNMEASURED_SIZE{166, 100};
/// Where the note's tail is, as a share of its width.
constexpr float TAIL_POSITION = 0.2f;
constexpr float GAP = 6;
constexpr std::string_view CONTAINER_CLASS = "credits-member-container";

// Searches inside one container because CreditsView uses the same element name for the whole list.
// Null in gives null out, which lets callers pass an unset container.
Ref<Element> FirstName(Element* container) {
    return container ? container->Find("CreditsContent") : nullptr;
}

// Enter events are registered on the container and on its first name, so one step up is enough. A
// name that isn't a direct child of its container gives null.
Ref<Element> ResolveHoverContainer(Element* element) {
    if (element->HasClass(CONTAINER_CLASS)) return element;
    const Ref<Element> parent = element->Parent();
    return parent && parent->HasClass(CONTAINER_CLASS) ? parent : nullptr;
}

// The first name's box is tested as well as the container's, so a name reaching beyond its
// container still counts. Edges are inclusive.
bool IsPointerOverMember(Element& container, Vec2 position) {
    const auto holds = [position](Rect area) {
        return area.X <= position.x && position.x <= area.XMax() && area.Y <= position.y && position.y <= area.YMax();
    };
    const Ref<Element> name = FirstName(&container);
    return holds(container.WorldBound()) || (name && holds(name->WorldBound()));
}
} // namespace

CreditsTooltip::CreditsTooltip(Element& root, ScrollableViewport& scroller)
    : scroller(scroller),
      _tooltipOverlay(root.Find("CreditsTooltipOverlay")),
      _tooltipContent(root.Find<Label>("CreditsTooltipContent")),
      _containerBg(root.Find("ContainerBG")),
      _creditsViewport(root.Find("CreditsViewport")) {
    // Without these parts nothing is subscribed, and so no note is ever shown.
    if (!_tooltipOverlay || !_tooltipContent || !_creditsViewport) return;
    // The note floats over the list; if it could be picked, it would hide the line beneath it from
    // PickMemberContainerAt.
    _tooltipOverlay->SetPickable(false);
    _tooltipContent->SetPickable(false);
    ResetOverlay(false);

    // New text can change the overlay's size, and its position depends on that size.
    _tooltipOverlay->On<GeometryChangedEvent>().Add(this, &CreditsTooltip::FollowHoveredLine);
    _creditsViewport->On<PointerMoveEvent>().Add(this, &CreditsTooltip::OnPointerMove);
    scroller.OnScrolled.Add(this, &CreditsTooltip::OnScrolled);
    scroller.OnTap.Add(this, &CreditsTooltip::HandleTouchTap);
    scroller.OnDragEnded.Add(this, &CreditsTooltip::RefreshHoverAfterScroll);
}

void CreditsTooltip::PrepareMemberHover(Element& container, const LocalizedString& quote) {
    const Ref<Element> ownTooltip = container.Find("Tooltip");
    const Ref<Element> name = FirstName(&container);
    // Lines without a quote get no handlers and no stored text.
    if (quote.IsEmpty() || !ownTooltip || !name || !_tooltipOverlay) return;

    ownTooltip->AddClass("tooltip-hidden");
    for (Element* element : {&container, name.Get()}) {
        element->SetPickable(true);
        element->On<PointerEnterEvent>().Add(this, &CreditsTooltip::OnMemberEnter);
    }
    container.On<PointerLeaveEvent>().Add(this, &CreditsTooltip::OnMemberLeave);
    // The text is fixed at this moment as a plain string; ShowContainerTooltip looks for exactly
    // that type. If no text can be had, nothing is stored and the line shows no note.
    if (const std::string text = quote.TryText().value_or(""); !text.empty()) container.UserData = text;
}

// Showing and hiding

void CreditsTooltip::ShowContainerTooltip(Ref<Element> container) {
    if (!IsMemberVisibleInViewport(container)) return HideContainerTooltip(container, true);
    // The same line again only moves the note, so repeated events don't restart the animation or
    // the sound.
    if (container.Get() == _hoveredContainer.Get()) return FollowHoveredLine();

    // Passing false keeps the sticky flag, which HandleTouchTap has just set when a tap moves the
    // note from one line to another.
    if (_hoveredContainer) HideOverlayTooltip(false);
    _hoveredContainer = container;
    if (const auto* quote = std::any_cast<std::string>(&container->UserData)) {
        // The last note's fade-out ends by hiding the overlay, so it must be over before this one is prepared.
        _disappearTween.Complete(true);
        _tooltipContent->SetText(*quote);
        // Gives the overlay its shown classes at zero opacity, so the new text can be laid out
        // before it is seen.
        ResetOverlay(true);
        PlaceAndAppear(container);
    }
}

Task<> CreditsTooltip::PlaceAndAppear(Ref<Element> container) {
    co_await NextFrame();
    // The pointer may have moved to another line, or the note may have been dismissed, during the
    // frame waited for.
    if (container.Get() == _hoveredContainer.Get() && ApplyTooltipOverlayPosition(container)) AnimateOverlayAppear();
}

bool CreditsTooltip::ApplyTooltipOverlayPosition(Element* container) {
    const Ref<Element> name = FirstName(container);
    if (!name || !_containerBg) return false;

    const Rect bounds = name->WorldBound();
    // The overlay's style offsets are set in this element's coordinates, while the bounds are the
    // panel's.
    const Vec2 anchor = _containerBg->WorldToLocal({bounds.X + bounds.Width / 2, bounds.Y});
    const Rect laidOut = _tooltipOverlay->Layout();
    const float width = laidOut.Width > 0 ? laidOut.Width : UNMEASURED_SIZE.x;
    const float height = laidOut.Height > 0 ? laidOut.Height : UNMEASURED_SIZE.y;
    // Puts the tail over the middle of the name. With an anchor of (360, 500) and an unmeasured
    // note of 166 by 100, left is 360 - 33.2 = 326.8 and top is 500 - 100 - 6 = 394; the tail is
    // then at 326.8 + 33.2 = 360.
    _tooltipOverlay->SetStyle(Style::Left, Px(anchor.x - TAIL_POSITION * width));
    _tooltipOverlay->SetStyle(Style::Top, Px(anchor.y - height - GAP));
    return true;
}

void CreditsTooltip::FollowHoveredLine() {
    if (_isTooltipVisible) ApplyTooltipOverlayPosition(_hoveredContainer);
}

void CreditsTooltip::AnimateOverlayAppear() {
    PlaySound(AudioBindings::UI::hoverEvent());
    // The previous tween may be the endless floating one, which would go on moving the overlay
    // against this sequence.
    _tooltipTween.Kill();
    _isTooltipVisible = true;
    ResetOverlay(true);
    _tooltipTween = Sequence()
                        .Append(FadeTo(_tooltipOverlay, 1, 0.3f, Ease::OutQuad))
                        .Join(ScaleTo(_tooltipOverlay, 1.05f, 0.3f, Ease::OutBack))
                        .Join(TranslateTo(_tooltipOverlay, {0, 0}, 0.3f, Ease::OutQuad))
                        .Append(ScaleTo(_tooltipOverlay, 1.0f, 0.2f, Ease::OutQuad))
                        .SetLink(this)
                        .OnComplete([this] { StartFloating(); });
}

void CreditsTooltip::StartFloating() {
    const Vec2 raised = _tooltipOverlay->Translate() - Vec2(0, 3);
    // Replaces the finished sequence in the same field, so the next Kill of that field also ends
    // the floating. The note drifts between 0 and -3, 1.5 seconds each way.
    _tooltipTween = TranslateTo(_tooltipOverlay, raised, 1.5f, Ease::InOutSine).SetLoops(FOREVER, LoopType::Yoyo);
}

void CreditsTooltip::HideContainerTooltip(const Element* container, bool clearHovered) {
    if (container == _hoveredContainer.Get()) HideOverlayTooltip(clearHovered);
}

void CreditsTooltip::HideOverlayTooltip(bool clearHovered) {
    if (clearHovered) _isTooltipSticky = false;
    // The "visible" class without the flag means a note that is prepared but not yet shown, or one
    // still fading out; both need the work below.
    if (!_tooltipOverlay || (!_isTooltipVisible && !_tooltipOverlay->HasClass("visible"))) return;

    _tooltipTween.Kill();
    _disappearTween.Complete(true);
    if (std::exchange(_isTooltipVisible, false)) {
        // Measured from the present offset, because floating may have stopped anywhere: from -2
        // the note sinks to 8.
        const Vec2 lowered = _tooltipOverlay->Translate() + Vec2(0, TooltipInitialY);
        _disappearTween = Sequence()
                              .Append(FadeTo(_tooltipOverlay, 0, 0.2f, Ease::InQuad))
                              .Join(ScaleTo(_tooltipOverlay, REST_SCALE, 0.2f, Ease::InQuad))
                              .Join(TranslateTo(_tooltipOverlay, lowered, 0.2f, Ease::InQuad))
                              .SetLink(this)
                              .OnComplete([this] { ResetOverlay(false); });
    } else {
        // Nothing is on show to fade, so the prepared overlay is reset at once.
        ResetOverlay(false);
    }
    if (clearHovered) _hoveredContainer = nullptr;
}

void CreditsTooltip::ResetOverlay(bool shown) {
    _tooltipOverlay->SetClass("visible", shown);
    _tooltipOverlay->SetClass("tooltip-hidden", !shown);
    // Transparent even when `shown` is true; only the sequence in AnimateOverlayAppear raises the
    // opacity.
    _tooltipOverlay->SetOpacity(0);
    _tooltipOverlay->SetScale(Vec2(REST_SCALE));
    _tooltipOverlay->SetTranslate({0, TooltipInitialY});
}

// Following the pointer

void CreditsTooltip::OnMemberEnter(PointerEnterEvent& event) {
    if (const Ref<Element> container = ResolveHoverContainer(event.CurrentTarget)) ShowContainerTooltip(container);
}

void CreditsTooltip::OnMemberLeave(PointerLeaveEvent& event) {
    // During a drag OnScrolled decides about the note, and a tapped note outlasts the pointer.
    if (!_isTooltipSticky && !scroller.IsDragging()) HideContainerTooltip(event.CurrentTarget, true);
}

void CreditsTooltip::OnPointerMove(PointerMoveEvent& event) {
    if (!scroller.IsDragging()) _lastPointerPosition = event.Position;
}

void CreditsTooltip::OnScrolled(std::optional<Vec2> position) {
    if (position && scroller.IsDragging()) _isTooltipSticky = false;
    // With a position, or during a drag, the line is looked up afresh. Otherwise a hovered note
    // moves along with its line, while a tapped one is dismissed.
    if (position || scroller.IsDragging()) {
        RefreshHoverAfterScroll(position.value_or(scroller.LastDragPosition()));
    } else if (_hoveredContainer && _isTooltipVisible && !_isTooltipSticky) {
        FollowHoveredLine();
    } else {
        HideActiveTooltip();
    }
}

void CreditsTooltip::HandleTouchTap(Vec2 position) {
    // Set before the lookup; if the tap hits no line, HideActiveTooltip clears it again.
    _isTooltipSticky = true;
    RefreshHoverAfterScroll(position);
}

void CreditsTooltip::RefreshHover() {
    if (_lastPointerPosition) RefreshHoverAfterScroll(*_lastPointerPosition);
}

void CreditsTooltip::RefreshHoverAfterScroll(Vec2 position) {
    // A null container also counts as not visible, so empty space leads to hiding.
    if (const Ref<Element> container = PickMemberContainerAt(position); IsMemberVisibleInViewport(container)) {
        ShowContainerTooltip(container);
    } else {
        HideActiveTooltip();
    }
}

Ref<Element> CreditsTooltip::PickMemberContainerAt(Vec2 position) const {
    const Ref<Panel> panel = _creditsViewport->GetPanel();
    Ref<Element> element = panel ? panel->Pick(position) : nullptr;
    while (element && !element->HasClass(CONTAINER_CLASS)) element = element->Parent();
    // Climbing from the picked element can reach a container whose own box and first name both
    // miss the pointer.
    return element && IsPointerOverMember(*element, position) ? element : nullptr;
}

bool CreditsTooltip::IsMemberVisibleInViewport(Element* container) const {
    const Ref<Element> name = FirstName(container);
    if (!name || !_creditsViewport) return false;
    const Rect line = name->WorldBound();
    const Rect window = _creditsViewport->WorldBound();
    // A partly visible line is enough, touching edges are not: in a window from 100 to 400, a line
    // from 390 to 420 counts, one from 400 to 430 doesn't.
    return line.Y < window.YMax() && window.Y < line.YMax();
}
