#include "engine/host/stepped_host.h"

#include "engine/core/background.h"

double SteppedHost::WaitForNextFrame() {
    Background::Drain(); // file work always takes exactly one frame
    return FrameSeconds;
}

Rect SteppedHost::SafeArea() const {
    // Screen pixels count y from the bottom.
    return Rect::FromCorners({Notch.Left, Notch.Bottom}, Vec2(Size) - Vec2(Notch.Right, Notch.Top));
}

void SteppedHost::SetResolution(int width, int height, bool fullscreen) {
    Fullscreen = fullscreen;
    Size = fullscreen ? glm::ivec2(Display.Width, Display.Height) : glm::ivec2(width, height);
}

std::shared_ptr<OnScreenKeyboard> SteppedHost::OpenOnScreenKeyboard(const std::string& text) {
    if (Handheld) Keyboard = std::make_shared<OnScreenKeyboard>(OnScreenKeyboard::Status::Visible, text);
    return Keyboard;
}
