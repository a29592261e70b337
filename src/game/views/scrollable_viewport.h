#pragma once

#include <optional>

#include "engine/ui/controls/image.h"

/// Scrolls an authored content element within its clipped viewport by wheel, drag and focus, and keeps a
/// scroll indicator and a hint up to date.
class ScrollableViewport : public Tracked {
public:
    /// Whatever is missing is skipped.
    struct Parts {
        Ref<Element> Viewport{};
        Ref<Element> Content{};
        Ref<Element> ScrollIndicator{};
        Ref<Element> ScrollIndicatorThumb{};
        Ref<Element> ScrollHint{};
        Ref<Image> ScrollIcon{};
        Sprite TouchScrollIcon{};
        /// On the viewport while it is being dragged.
        std::string DraggingClass{};
        /// A press on such an element starts no drag.
        std::function<bool(Element&)> IsInteractiveTarget{};
        /// How far one move must go, up or down, to begin scrolling.
        float DragScrollThreshold = 4;
    };

    /// After ApplyScrollDelta, with the position of the pointer that scrolled, if one did.
    Event<std::optional<Vec2>> OnScrolled;
    /// A finger was lifted without having scrolled. Raised before OnDragEnded.
    Event<Vec2> OnTap;
    Event<Vec2> OnDragEnded;

    explicit ScrollableViewport(Parts parts);

    /// Begins to follow the input device, until Dispose or destruction.
    void Start();
    void Dispose();
    void ResetAndUpdateBounds();
    void UpdateScrollBounds();
    void ApplyScrollDelta(float delta, std::optional<Vec2> pointerPosition = {});

    /// From the press on, whether or not it has scrolled.
    bool IsDragging() const { return _dragPointerId != NO_POINTER; }
    Vec2 LastDragPosition() const { return _lastDragPosition; }
    void CancelActiveDrag();

private:
    static constexpr int NO_POINTER = -1;

    void SetOffset(float offset);
    void OnWheel(WheelEvent& event);
    void OnPointerDown(PointerDownEvent& event);
    void OnPointerMove(PointerMoveEvent& event);
    void OnPointerUp(PointerUpEvent& event);
    void OnPointerEnd(PointerEvent& event);
    void OnFocusIn(FocusInEvent& event);
    void OnInputChanged(bool isGamepad);
    void UpdateIndicator();
    void UpdateIcon();

    const Parts parts;
    Sprite _defaultScrollIcon;
    float _scrollOffset = 0;
    float _maxScrollOffset = 0;
    int _dragPointerId = NO_POINTER;
    Vec2 _lastDragPosition{0, 0};
    bool _isDragScrolling = false;
    bool _isGamepadActive = false;
};
