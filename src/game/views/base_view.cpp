/*
 * Fits a screen to the display and to the player's interface size. Awake finds the root, on which
 * the other methods depend, then sets the authored open state, starts following the screen and
 * applies the stored scale. FollowScreen repeats the size classes, safe area and panel settings
 * whenever the screen size changes, while the interface scale changes only through SetupUiScale.
 * Open, closed and inactive are kept as classes on the root, not in fields.
 */
#include "game/views/base_view.h"

#include <algorithm>
#include <cmath>

#include "engine/core/application.h"
#include "engine/ui/ui_input.h"
#include "game/saving/save_manager.h"

namespace {
using SizeClasses = std::array<std::string_view, 3>;

constexpr float SMALL_SCALE_FACTOR = 1.1f;
constexpr float MEDIUM_SCALE_FACTOR = 1.25f;
constexpr float LARGE_SCALE_FACTOR = 1.4f;
// Shares its index with BUTTON_CLASSES and FONT_SCALE_CLASSES, so the three must keep the same
// order and length.
constexpr std::array SCALE_FACTORS{SMALL_SCALE_FACTOR, MEDIUM_SCALE_FACTOR, LARGE_SCALE_FACTOR};
constexpr int MEDIUM_SCALE = 1;

constexpr SizeClasses BUTTON_CLASSES{"scalable-btn", "scalable-btn-large", "scalable-btn-xlarge"};
constexpr std::string_view UNSCALED_FONT_CLASS = "scalable-font";

constexpr float LAYOUT_HEIGHT = 1080;
constexpr float WIDESCREEN_RATIO = 1.7777778f;

bool HasAnyClass(const Element& element, const SizeClasses& classes) {
    return std::ranges::any_of(classes, [&](std::string_view name) { return element.HasClass(name); });
}

// Leaves exactly one of the three classes set. `chosen` is not checked here and must be 0 to 2.
void ChooseClass(Element& element, const SizeClasses& classes, int chosen) {
    for (const std::string_view name : classes) element.SetClass(name, name == classes[chosen]);
}

void ScaleFonts(Element& root, int index) {
    std::vector<Ref<Element>> texts = root.FindAll();
    // Texts that already carry a scaled class are taken too, so that a later call can change their
    // size again.
    std::erase_if(texts, [](Element* element) {
        return !element->HasClass(UNSCALED_FONT_CLASS) && !HasAnyClass(*element, BaseView::FONT_SCALE_CLASSES);
    });

    // All are unscaled before any is measured, because one may inherit its size from another.
    for (Element* text : texts) {
        // Clears the size set by an earlier call, so that scaling starts from the style's own
        // size. Otherwise it would compound: 16 at large gives 23, and a second pass would give
        // 33.
        text->ClearStyle(Style::FontSize);
        for (const std::string_view name : BaseView::FONT_SCALE_CLASSES) text->RemoveClass(name);
        text->AddClass(UNSCALED_FONT_CLASS);
    }
    std::vector<float> baseSizes;
    for (Element* text : texts) baseSizes.push_back(text->ResolvedLength(Style::FontSize));

    for (std::size_t i = 0; i < texts.size(); ++i) {
        texts[i]->RemoveClass(UNSCALED_FONT_CLASS);
        texts[i]->AddClass(BaseView::FONT_SCALE_CLASSES[index]);
        // Rounded up to a whole unit: a base of 16 becomes 18 at small (17.6), 20 at medium and 23
        // at large (22.4).
        texts[i]->SetStyle(Style::FontSize, Px(std::ceil(baseSizes[i] * SCALE_FACTORS[index])));
    }
}
} // namespace

void BaseView::Read(const Data& data) {
    data.Read("startsOpen", _startsOpen);
    data.Read("matchWidthPanelSettings", matchWidthPanelSettings);
}

void BaseView::Awake() {
    _document = Get<UiDocument>();
    _root = _document->Root();
    if (!_startsOpen) _root->AddClass("closed");
    FollowScreen();
    SetupUiScale(StoredUiScale());
}

int BaseView::StoredUiScale() {
    const Ref<SaveManager> saves = SaveManager::Instance();
    // Falls back to medium both when there is no save manager and when it has not finished
    // initialising.
    return saves && saves->Initialized() ? saves->Settings().ButtonScale : MEDIUM_SCALE;
}

void BaseView::SetupUiScale(int desiredScaleClass) {
    // A stored value outside the range picks the nearest size, since the index goes unchecked into
    // the arrays.
    const int index = std::clamp(desiredScaleClass, 0, 2);
    for (Element* element : _root->FindAll()) {
        if (HasAnyClass(*element, BUTTON_CLASSES)) ChooseClass(*element, BUTTON_CLASSES, index);
    }
    ScaleFonts(*_root, index);
}

void BaseView::SuppressFocusables() {
    // A list that is not empty means the view is suppressed already. Restoring goes by this list,
    // so elements that were not focusable before stay that way.
    if (!_root || !_suppressedFocusables.empty()) return;
    for (const Ref<Element>& element : _root->FindAll()) {
        if (!element->IsFocusable()) continue;
        element->SetFocusable(false);
        _suppressedFocusables.push_back(element);
    }
    // Only now, or a dialog or button that holds on to the focus would take it straight back.
    if (const Ref<Element> focused = UiInput::FocusedElement(); focused && _root->Contains(focused)) focused->Blur();
}

void BaseView::RestoreFocusables() {
    for (Element* element : _suppressedFocusables) {
        // An element may have gone while the view was suppressed.
        if (element) element->SetFocusable(true);
    }
    _suppressedFocusables.clear();
}

void BaseView::OpenView() {
    _root->RemoveClass("closed");
}

void BaseView::CloseView() {
    _root->AddClass("closed");
}

void BaseView::ToggleView() {
    // Separate from "closed", so toggling does not change what IsOpen returns.
    _root->SetClass("inactive", !_root->HasClass("inactive"));
}

bool BaseView::IsOpen() const {
    return !_root->HasClass("closed");
}

// The root's geometry would not tell: in panel units it stays the same on a larger screen of the same shape.
Task<> BaseView::FollowScreen() {
    while (true) {
        ApplySizeClasses();
        ApplySafeArea();
        ApplyAspect();
        const Vec2 adaptedSize = Screen::Size();
        while (Screen::Size() == adaptedSize) co_await NextFrame();
    }
}

void BaseView::ApplySizeClasses() {
    const auto sizeOf = [](int pixels, int small, int medium) {
        // The limits belong to the smaller class: a width of 1280 is small, 1281 to 1920 medium,
        // and 1921 large.
        return pixels <= small ? 0 : pixels <= medium ? 1 : 2;
    };
    ChooseClass(*_root, {"width-sm", "width-md", "width-lg"}, sizeOf(Screen::Width(), 1280, 1920));
    ChooseClass(*_root, {"height-sm", "height-md", "height-lg"}, sizeOf(Screen::Height(), 800, 1080));
}

void BaseView::ApplySafeArea() {
    const Vec2 screen = Screen::Size();
    const Rect safe = Screen::SafeArea();
    // Converts pixels to layout units. On a screen 2160 pixels high one pixel is 0.5 units, so an
    // inset of 100 pixels becomes 50. The lower bound of 1 avoids dividing by zero.
    const float unitsPerPixel = LAYOUT_HEIGHT / std::max(1.0f, screen.y);
    // Both sides get the larger of the two insets, which keeps the layout centred when only one
    // side has a cutout.
    const float horizontal = std::max({0.0f, safe.X, screen.x - safe.XMax()}) * unitsPerPixel;
    // The safe area is measured from the bottom of the screen, so its Y is the bottom inset and
    // the top one is what remains above YMax.
    const float bottom = std::max(0.0f, safe.Y) * unitsPerPixel;
    const float top = std::max(0.0f, screen.y - safe.YMax()) * unitsPerPixel;

    if (const Ref<Element> unsafe = _root->Find("UnsafeFullScreenArea")) {
        // Negative margins push the element's edges outwards by the same insets.
        unsafe->SetStyle(Style::MarginLeft, Px(-horizontal));
        unsafe->SetStyle(Style::MarginRight, Px(-horizontal));
        unsafe->SetStyle(Style::MarginTop, Px(-top));
        unsafe->SetStyle(Style::MarginBottom, Px(-bottom));
    }

    const auto set = [this](std::string_view query, Style property, float length) {
        for (Element* element : _root->FindAll(query)) element->SetStyle(property, Px(length));
    };
    set("SafeAreaBottom", Style::Height, bottom);
    set("SafeAreaTop", Style::Height, top);
    set(".safe-area-side", Style::Width, horizontal);
    set(".blue-confirm-btn", Style::MarginBottom, bottom);
    set(".yellow-confirm-btn", Style::MarginBottom, bottom);
    set(".level-select", Style::MarginBottom, bottom);
    set(".back-btn", Style::MarginTop, top);
    set(".game-version", Style::MarginLeft, horizontal);
    set(".game-version", Style::MarginTop, top);
    set(".bug-report__button", Style::MarginTop, top);

    for (Element* button : _root->FindAll(".bug-report__button")) {
        button->ClearStyle(Style::PaddingLeft); // the inset of the screen before
        // Adds the inset to the style's own padding. That is why the inline value is cleared
        // first: with a padding of 10 and an inset of 50, each pass gives 60 instead of growing.
        button->SetStyle(Style::PaddingLeft, Px(button->ResolvedLength(Style::PaddingLeft) + horizontal));
    }
}

void BaseView::ApplyAspect() {
    if (!matchWidthPanelSettings) return;
    // Remembered before the first swap, because afterwards the document may hold the narrow
    // settings and the original could not be brought back.
    if (!_defaultPanelSettings) _defaultPanelSettings = _document->Settings();

    // A screen of 1920 by 1200 has a ratio of 1.6 and counts as narrow; 2560 by 1080, at about
    // 2.37, does not.
    const bool isNarrow = Screen::Size().x / Screen::Size().y < WIDESCREEN_RATIO;
    const Asset<PanelSettings>& wanted = isNarrow ? matchWidthPanelSettings : *_defaultPanelSettings;
    if (_document->Settings() != wanted) _document->SetSettings(wanted);
}
