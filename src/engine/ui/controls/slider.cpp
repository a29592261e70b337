/*
 * Turns pointer positions on a drag area into a number, and the number into a handle position. A
 * press captures the pointer, and moves with that capture go through DragTo and SetValue, which
 * clamps, places the handle and sends the change. Geometry events place the handle again, since
 * its travel depends on both widths.
 */
#include "engine/ui/controls/slider.h"

#include <algorithm>

#include "engine/core/parse_number.h"
#include "engine/ui/element_registry.h"

REGISTER_ELEMENT(Slider);

Slider::Slider() : dragArea(Add("slider__drag-area")) {
    SetFocusable(true);
    dragArea->Add("slider__rail");
    track = dragArea->Add("slider__track");
    handle = dragArea->Add("slider__handle");

    dragArea->On<GeometryChangedEvent>().Add(this, &Slider::PlaceHandle);
    handle->On<GeometryChangedEvent>().Add(this, &Slider::PlaceHandle);
    dragArea->On<PointerDownEvent>().Add(this, [this](PointerDownEvent& event) {
        if (event.Button != 0) return;
        dragArea->CapturePointer(event.PointerId);
        DragTo(event);
    });
    dragArea->On<PointerMoveEvent>().Add(this, [this](PointerMoveEvent& event) {
        if (dragArea->HasPointerCapture(event.PointerId)) DragTo(event);
    });
}

void Slider::SetValue(float newValue) {
    ChangeEvent<float> change;
    change.PreviousValue = value;
    SetValueWithoutNotify(newValue);
    // Compared after clamping: at a maximum of 100, setting 150 on a value of 100 sends nothing.
    change.NewValue = value;
    if (change.NewValue != change.PreviousValue) Send(change);
}

void Slider::SetValueWithoutNotify(float newValue) {
    value = std::max(min, std::min(newValue, max));
    PlaceHandle();
}

bool Slider::SetAttribute(std::string_view name, std::string_view text) {
    if (name == "min") return ParseNumber(text, min);
    if (name == "max") return ParseNumber(text, max);
    if (name == "value") return ParseNumber(text, value);
    return Element::SetAttribute(name, text);
}

float Slider::Travel() const {
    return std::max(0.0f, dragArea->Layout().Width - handle->Layout().Width);
}

void Slider::PlaceHandle() {
    // An empty or reversed range puts the handle at the start instead of dividing by zero or a
    // negative span.
    const float fraction = max > min ? std::clamp((value - min) / (max - min), 0.0f, 1.0f) : 0;
    handle->SetTranslate({fraction * Travel(), 0});
}

void Slider::DragTo(const PointerEvent& event) {
    if (Travel() <= 0) return;
    // Half the handle is taken off to centre it under the pointer. With an area of 220 and a
    // handle of 20, local 110 gives 100 of 200 travel, hence 50 in a range of 0 to 100.
    const float x = dragArea->WorldToLocal(event.Position).x - handle->Layout().Width / 2;
    SetValue(Lerp(min, max, x / Travel()));
}
