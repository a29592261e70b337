/*
 * Moves a content element inside a viewport by translating it, and keeps a scroll bar thumb in
 * step. Wheel, drag, bar, focus and size changes all end in SetScrollOffset, which clamps the
 * offset and updates the translation and the thumb. A drag is recorded on pointer down, turns into
 * scrolling on move and is dropped when the pointer goes up, is cancelled or leaves.
 */
#include "engine/ui/controls/scroll_view.h"

#include <algorithm>
#include <cmath>

#include "engine/ui/element_registry.h"

REGISTER_ELEMENT(ScrollView);

namespace {
constexpr float WHEEL_STEP = 80;
/// A press that wanders less than this is still a click.
constexpr float DRAG_THRESHOLD = 12;
/// Kept clear around an element that is scrolled to, for its focus ring.
constexpr float REVEAL_MARGIN = 12;
} // namespace

ScrollView::ScrollView()
    : viewport(Add("scroll-view__viewport")),
      content(viewport->Add("scroll-view__content")),
      bar(Add("scroll-view__bar")),
      thumb(bar->Add("scroll-view__thumb")) {
    // Applying the same offset again clamps it to the new sizes and resizes the thumb.
    const auto refresh = [this] { SetScrollOffset(offset); };
    viewport->On<GeometryChangedEvent>().Add(this, refresh);
    content->On<GeometryChangedEvent>().Add(this, refresh);
    content->On<FocusInEvent>().Add(this, [this](FocusInEvent& event) {
        // What is being pressed must not slip from under the pointer.
        if (!event.Target->HasState(State::Active)) ScrollTo(*event.Target);
    });

    On<WheelEvent>().Add(this, [this](WheelEvent& event) {
        SetScrollOffset(offset + event.Delta.y * WHEEL_STEP);
        event.StopPropagation();
    });
    On<PointerDownEvent>(Phase::TrickleDown).Add(this, &ScrollView::OnPointerDown);
    On<PointerMoveEvent>().Add(this, &ScrollView::OnPointerMove);
    On<PointerUpEvent>(Phase::TrickleDown).Add(this, &ScrollView::OnPointerEnd);
    On<PointerCancelEvent>(Phase::TrickleDown).Add(this, &ScrollView::OnPointerEnd);
    On<PointerLeaveEvent>().Add(this, &ScrollView::OnPointerEnd);
}

void ScrollView::SetScrollOffset(float newOffset) {
    const float limit = MaxOffset();
    offset = std::clamp(newOffset, 0.0f, limit);
    content->SetTranslate({0, -offset});

    SetClass("scroll-view--scrollable", limit > 0);
    if (limit <= 0) return;
    const float height = content->Layout().Height;
    // With content 1000 high in a viewport of 250 the limit is 750, so the thumb takes 25% of the
    // bar and its top reaches 75% at the end.
    thumb->SetStyle(Style::Height, Percent(100 * (height - limit) / height));
    thumb->SetStyle(Style::Top, Percent(100 * offset / height));
}

void ScrollView::ScrollTo(const Element& element) {
    if (!content->Contains(&element) || !element.HasLayout()) return;
    float top = 0;
    // Layout positions are relative to the parent, so they are summed up to the content.
    for (const Element* inner = &element; inner != content; inner = inner->Parent()) top += inner->Layout().Y;

    const float showsBottom = top + element.Layout().Height + REVEAL_MARGIN - viewport->ContentRect().Height;
    // In a viewport of 200, an element at 300 that is 50 high needs an offset of at least 162 and
    // at most 288. Anything between stays as it is. For an element too tall to fit, the outer min
    // makes its top win.
    SetScrollOffset(std::min(std::max(offset, showsBottom), top - REVEAL_MARGIN));
}

float ScrollView::MaxOffset() const {
    const float excess = content->Layout().Height - viewport->ContentRect().Height;
    // An excess below one unit, such as 0.4 from rounding, doesn't count as scrollable.
    return excess < 1 ? 0 : excess;
}

void ScrollView::OnPointerDown(PointerDownEvent& event) {
    if (event.Button != 0 || MaxOffset() <= 0) return;
    drag = Drag{event.PointerId, event.Position.y, offset};
    if (!bar->Contains(event.Target)) return;

    const float rate = content->Layout().Height / bar->WorldBound().Height;
    // A press on the bar beside the thumb brings the thumb's centre to the pointer, as far as the
    // limits allow. The drag is then recorded anew, so that it starts from the offset after this
    // jump.
    if (event.Target != thumb) SetScrollOffset(offset + (event.Position.y - thumb->WorldBound().Center().y) * rate);
    drag = Drag{event.PointerId, event.Position.y, offset, rate, true};
    CapturePointer(event.PointerId);
}

void ScrollView::OnPointerMove(PointerMoveEvent& event) {
    if (!drag || drag->PointerId != event.PointerId) return;
    // A slider or a text field inside has taken the pointer for a drag of its own.
    if (event.Target != this && event.Target->HasPointerCapture(event.PointerId)) return;

    const float distance = event.Position.y - drag->StartY;
    if (!drag->IsScrolling && std::abs(distance) < DRAG_THRESHOLD) return;
    drag->IsScrolling = true;
    CapturePointer(event.PointerId);
    // With the default rate of -1 the content follows the pointer: moving up by 30 adds 30 to the
    // offset. On the bar, content 1000 over a bar of 250 gives a rate of 4.
    SetScrollOffset(drag->StartOffset + distance * drag->Rate);
}

void ScrollView::OnPointerEnd(PointerEvent& event) {
    if (!drag || drag->PointerId != event.PointerId) return;
    // A press that stayed below the threshold keeps its default action.
    if (drag->IsScrolling) event.PreventDefault();
    drag.reset();
}
