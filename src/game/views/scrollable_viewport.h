#pragma once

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
    };

    explicit ScrollableViewport(Parts parts);

    /// Begins to follow the input device, until Dispose or destruction.
    void Start();
    void Dispose();
    void ResetAndUpdateBounds();
    void UpdateScrollBounds();

private:
    static constexpr int NO_POINTER = -1;

    void SetOffset(float offset);
    void OnWheel(WheelEvent& event);
    void OnPointerDown(PointerDownEvent& event);
    void OnPointerMove(PointerMoveEvent& event);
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
