#pragma once

#include "engine/ui/element.h"

/// A number chosen by dragging a handle; it sends ChangeEvent<float>. In a document: min="0" max="100" value="50".
class Slider : public Element {
public:
    Slider();
    std::string_view TypeName() const override { return "Slider"; }

    float Value() const { return value; }
    /// Kept within the range. Notifies only of a real change.
    void SetValue(float newValue);
    void SetValueWithoutNotify(float newValue);

    /// Takes the presses, and holds the rail, the track and the handle.
    Element& DragArea() const { return *dragArea; }
    /// The filled part of the rail. Its width is left to the slider's user.
    Element& Track() const { return *track; }
    /// Moved by its translation.
    Element& Handle() const { return *handle; }

    bool SetAttribute(std::string_view name, std::string_view text) override;

private:
    float Travel() const;
    void PlaceHandle();
    void DragTo(const PointerEvent& event);

    Ref<Element> dragArea;
    Ref<Element> track;
    Ref<Element> handle;
    float min = 0;
    float max = 100;
    float value = 0;
};
