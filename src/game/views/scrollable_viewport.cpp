/*
 * Scrolls a content element inside a viewport by moving it up and down. Wheel and drag go through
 * ApplyScrollDelta, which raises OnScrolled; focus and layout changes go straight to SetOffset,
 * which clamps the offset, moves the content and refreshes the indicator. A drag runs from pointer
 * down through the moves to up or cancel, and is tied to one pointer id. Start has to be called
 * for the hint and the icon to follow the input device.
 */
#include "game/views/scrollable_viewport.h"

#include <algorithm>
#include <cmath>

#include "game/controls/input_manager.h"

namespace {
constexpr float ScrollWheelSpeed = 80;
} // namespace

ScrollableViewport::ScrollableViewport(Parts givenParts) : parts(std::move(givenParts)) {
    // Kept so that UpdateIcon can put the authored picture back when the input is no longer touch.
    if (parts.ScrollIcon) _defaultScrollIcon = parts.ScrollIcon->Picture();
    if (Element* viewport = parts.Viewport) {
        viewport->On<WheelEvent>().Add(this, &ScrollableViewport::OnWheel);
        viewport->On<PointerDownEvent>(Phase::TrickleDown).Add(this, &ScrollableViewport::OnPointerDown);
        viewport->On<PointerMoveEvent>().Add(this, &ScrollableViewport::OnPointerMove);
        viewport->On<PointerUpEvent>().Add(this, &ScrollableViewport::OnPointerUp);
        viewport->On<PointerCancelEvent>().Add(this, &ScrollableViewport::OnPointerEnd);
        viewport->On<FocusInEvent>().Add(this, &ScrollableViewport::OnFocusIn);
        viewport->On<GeometryChangedEvent>().Add(this, &ScrollableViewport::UpdateScrollBounds);
    }
    if (parts.Content) parts.Content->On<GeometryChangedEvent>().Add(this, &ScrollableViewport::UpdateScrollBounds);
}

void ScrollableViewport::Start() {
    const Ref<InputManager> input = InputManager::Instance();
    _isGamepadActive = input && input->IsGamepad();
    if (input) input->OnInputChanged.Add(this, &ScrollableViewport::OnInputChanged);
    UpdateIcon();
}

void ScrollableViewport::Dispose() {
    if (const Ref<InputManager> input = InputManager::Instance()) input->OnInputChanged.RemoveAll(this);
}

void ScrollableViewport::ResetAndUpdateBounds() {
    _scrollOffset = 0;
    UpdateScrollBounds();
}

void ScrollableViewport::UpdateScrollBounds() {
    if (!parts.Viewport || !parts.Content) return;
    // Content 900 high in a viewport of 600 can scroll by 300; content that fits gives 0. Setting
    // the offset again clamps it to the new range: if the content shrinks to 700, an offset of 300
    // becomes 100.
    _maxScrollOffset = std::max(0.0f, parts.Content->Layout().Height - parts.Viewport->Layout().Height);
    SetOffset(_scrollOffset);
}

void ScrollableViewport::ApplyScrollDelta(float delta, std::optional<Vec2> pointerPosition) {
    if (delta == 0) return;
    SetOffset(_scrollOffset + delta);
    OnScrolled(pointerPosition);
}

void ScrollableViewport::SetOffset(float offset) {
    _scrollOffset = std::clamp(offset, 0.0f, _maxScrollOffset);
    if (parts.Content) parts.Content->SetTranslate({0, -_scrollOffset});
    UpdateIndicator();
}

void ScrollableViewport::OnWheel(WheelEvent& event) {
    ApplyScrollDelta(event.Delta.y * ScrollWheelSpeed, event.Position);
    event.StopPropagation();
}

void ScrollableViewport::OnPointerDown(PointerDownEvent& event) {
    if (event.Button > 0 || (parts.IsInteractiveTarget && parts.IsInteractiveTarget(*event.Target))) return;
    _dragPointerId = event.PointerId;
    _lastDragPosition = event.Position;
    _isDragScrolling = false;
    parts.Viewport->CapturePointer(event.PointerId);
}

void ScrollableViewport::OnPointerMove(PointerMoveEvent& event) {
    if (event.PointerId != _dragPointerId) return;
    // The last position moves on even below the threshold, so each move is measured from the one
    // before: with a threshold of 4, two moves of 3 start nothing, and one of 5 does.
    const float dy = event.Position.y - std::exchange(_lastDragPosition, event.Position).y;
    if (!_isDragScrolling && std::abs(dy) < parts.DragScrollThreshold) return;

    _isDragScrolling = true;
    parts.Viewport->AddClass(parts.DraggingClass);
    // The content follows the pointer: a move 10 up gives a dy of -10 and so raises the offset by
    // 10.
    ApplyScrollDelta(-dy, event.Position);
    event.StopPropagation();
}

void ScrollableViewport::OnPointerUp(PointerUpEvent& event) {
    const bool isFinger = event.PointerId != PointerSample::MOUSE_ID;
    // Has to come before OnPointerEnd, which clears the drag id that this test needs.
    if (isFinger && event.PointerId == _dragPointerId && !_isDragScrolling) OnTap(event.Position);
    OnPointerEnd(event);
}

void ScrollableViewport::OnPointerEnd(PointerEvent& event) {
    if (event.PointerId != _dragPointerId) return;
    if (_isDragScrolling) event.PreventDefault(); // the end of a drag is not a click
    CancelActiveDrag();
}

void ScrollableViewport::CancelActiveDrag() {
    if (!IsDragging()) return;
    _isDragScrolling = false;
    // The id is already cleared while the pointer is being released, so a call that came back in
    // here would return at once.
    parts.Viewport->ReleasePointer(std::exchange(_dragPointerId, NO_POINTER));
    parts.Viewport->RemoveClass(parts.DraggingClass);
    OnDragEnded(_lastDragPosition);
}

void ScrollableViewport::OnFocusIn(FocusInEvent& event) {
    Element* target = event.Target;
    if (!parts.Content || target == parts.Viewport || target == parts.Content) return;

    std::vector<Element*> rows = parts.Content->Children();
    // Rows that are not displayed must not count as the first or the last below.
    std::erase_if(rows, [](Element* row) { return !row->IsDisplayed(); });
    if (rows.empty()) return;

    const Rect bounds = target->WorldBound();
    const Rect window = parts.Viewport->WorldBound();
    if (bounds.Y < window.Y) {
        // Scrolls just far enough to show the target: with its top at 70, the window's at 100 and
        // an offset of 50, the new offset is 20. Within the first row it goes to the very top, so
        // that whatever stands above the target in that row shows too.
        SetOffset(rows.front()->Contains(target) ? 0 : _scrollOffset + bounds.Y - window.Y);
    } else if (bounds.YMax() > window.YMax()) {
        SetOffset(rows.back()->Contains(target) ? _maxScrollOffset : _scrollOffset + bounds.YMax() - window.YMax());
    }
}

void ScrollableViewport::OnInputChanged(bool isGamepad) {
    _isGamepadActive = isGamepad;
    UpdateIndicator();
    UpdateIcon();
}

void ScrollableViewport::UpdateIndicator() {
    if (!parts.ScrollIndicator || !parts.ScrollIndicatorThumb) return;
    const bool scrolls = _maxScrollOffset > 0;
    parts.ScrollIndicator->SetDisplayed(scrolls);
    if (parts.ScrollHint) parts.ScrollHint->SetDisplayed(scrolls && !_isGamepadActive);
    // Also keeps the division by the largest offset below from being one by zero.
    if (!scrolls) return;

    const float contentHeight = parts.Content->Layout().Height;
    const float ratio = contentHeight > 0 ? std::min(parts.Viewport->Layout().Height / contentHeight, 1.0f) : 1;
    parts.ScrollIndicatorThumb->SetStyle(Style::Height, Percent(ratio * 100));
    // The thumb travels over what its height leaves free. With 600 of 900 showing, it is 66.7%
    // high; at offset 150 of 300 its top is at 16.7%, and at 300 it is at 33.3%, so that it ends
    // at the bottom.
    parts.ScrollIndicatorThumb->SetStyle(Style::Top, Percent((1 - ratio) * _scrollOffset / _maxScrollOffset * 100));
}

void ScrollableViewport::UpdateIcon() {
    if (!parts.ScrollIcon) return;
    const Ref<InputManager> input = InputManager::Instance();
    const bool isTouch = input && input->IsTouch();
    parts.ScrollIcon->SetPicture(isTouch && parts.TouchScrollIcon ? parts.TouchScrollIcon : _defaultScrollIcon);
}
