/*
 * Builds the credits list from the model and templates and runs the screen's opening, scrolling
 * and closing. Awake creates the scroller and the tooltip, Start fills the list once, and each
 * opening fills it again before measuring it. Key presses, the stick and drags all end in the one
 * scroller, which the tooltip listens to so that its note keeps up with the lines. Fading is
 * driven by the root's "inactive" class, and the view is closed only when the fade-out has ended.
 */
#include "game/menus/credits_view.h"

#include <cmath>

#include "engine/core/clock.h"
#include "engine/scene/scene_template.h"
#include "engine/ui/controls/button.h"
#include "game/controls/input_manager.h"
#include "game/sound/audio_bindings.h"
#include "game/views/label_wiggle_effect_manipulator.h"
#include "game/views/ui_system.h"

REGISTER_COMPONENT(CreditsView);

namespace {
// Smaller stick readings are ignored, so a stick that rests slightly off centre doesn't make the
// list creep.
constexpr float STICK_DEAD_ZONE = 0.15f;

/// Adds the template's element of that name, or else the whole copy, to `parent`.
Ref<Element> AddFrom(const UiTemplate& source, std::string_view name, Element& parent) {
    const Ref<Element> copy = source.Instantiate(parent);
    const Ref<Element> part = copy->Find(name);
    // The copy itself serves when it has no such part or is that part; taking it apart would then
    // leave nothing to add.
    if (!part || part.Get() == copy.Get()) return copy;
    // Removed before the children are counted, so the index is the end of the list: with three
    // earlier entries the part goes to index 3.
    copy->Remove();
    part->MoveTo(parent, static_cast<int>(parent.Children().size()));
    return part;
}

bool IsUsingGamepad() {
    const Ref<InputManager> input = InputManager::Instance();
    return input && input->IsGamepad();
}

bool IsUsingTouch() {
    const Ref<InputManager> input = InputManager::Instance();
    return input && input->IsTouch();
}
} // namespace

void CreditsView::Read(const Data& data) {
    BaseView::Read(data);
    data.Read("creditsModel", _creditsModel);
    data.Read("categoryTemplate", _categoryTemplate);
    data.Read("memberTemplate", _memberTemplate);
    data.Read("textBlockTemplate", _textBlockTemplate);
    data.Read("touchScrollIcon", _touchScrollIcon);
}

void CreditsView::Awake() {
    BaseView::Awake();
    _root->AddClass("inactive");
    _creditsContent = _root->Find("CreditsContent");
    _inputGlyph = _root->Find("InputGlyph");
    const Ref<Element> title = _root->Find("TitleFrameLabel");
    title->AddManipulator<LabelWiggleEffectManipulator>(title);

    _backButton = _root->Find("BackBtn");
    OnActivate(*_backButton, this, &CreditsView::OnBack);
    _backButton->On<PointerEnterEvent>().Add(this, [] { PlaySound(AudioBindings::UI::hoverEvent()); });
    _root->On<NavigationMoveEvent>().Add(this, &CreditsView::OnNavigationMove);

    // Must exist before the tooltip, which keeps a reference to it and subscribes to its events.
    // IsInteractiveTarget ignores which element it is given: each one counts as interactive while
    // the credits aren't active.
    _scroller.emplace(ScrollableViewport::Parts{
        .Viewport = _root->Find("CreditsViewport"),
        .Content = _creditsContent,
        .ScrollIndicator = _root->Find("CreditsScrollIndicator"),
        .ScrollIndicatorThumb = _root->Find("CreditsScrollIndicatorThumb"),
        .DraggingClass = "credits-viewport--dragging",
        .IsInteractiveTarget = [this](Element&) { return !IsCreditsActive(); },
        .DragScrollThreshold = DragScrollThreshold,
    });
    _tooltip.emplace(*_root, *_scroller);
    // When the content's geometry changes, another line may lie under a mouse that hasn't moved.
    if (_creditsContent) _creditsContent->On<GeometryChangedEvent>().Add(&*_tooltip, &CreditsTooltip::RefreshHover);
}

void CreditsView::Start() {
    BuildCredits();
    if (const Ref<InputManager> input = InputManager::Instance()) {
        input->UI().Cancel().Performed.Add(this, &CreditsView::OnBack);
        input->OnInputChanged.Add(this, [this] { RefreshScrollGlyph(); });
    }
    RefreshScrollGlyph();
}

// Building

void CreditsView::BuildCredits() {
    // A missing part leaves the list as it was, since this comes before Clear.
    if (!_creditsModel || !_creditsContent || !_categoryTemplate || !_memberTemplate || !_textBlockTemplate) return;
    // The list is built in Start and again at each opening; without this the entries would pile
    // up.
    _creditsContent->Clear();
    for (const CreditsCategoryEntry& entry : _creditsModel->Categories()) {
        if (entry.sectionType == CreditsSectionType::TextBlock) {
            AddTextBlock(entry);
        } else {
            AddGroup(entry);
        }
    }
    SetupUiScale(StoredUiScale());
}

void CreditsView::AddTextBlock(const CreditsCategoryEntry& entry) {
    const Ref<Element> block = AddFrom(_textBlockTemplate, "CreditsTextBlock", *_creditsContent);
    const Ref<Label> title = block->Find<Label>("CreditsTitle");
    const Ref<Label> body = block->Find<Label>("CreditsBody");
    // A template without the needed labels drops the entry instead of leaving an empty block in
    // the list. The other Add methods do the same.
    if (!title || !body) return block->Remove();
    title->Bind(entry.categoryTitle);
    body->Bind(entry.bodyText);
}

void CreditsView::AddGroup(const CreditsCategoryEntry& entry) {
    const Ref<Element> item = AddFrom(_categoryTemplate, "CreditsItem", *_creditsContent);
    const Ref<Label> title = item->Find<Label>("CreditsTitle");
    const Ref<Element> list = item->Find("CreditsMembersList");
    if (!title || !list) return item->Remove();

    title->Bind(entry.categoryTitle);
    // Names take precedence over the body text. A group with neither keeps its title alone.
    if (!entry.memberNames.empty()) {
        AddMemberLine(*list, entry);
    } else if (!entry.bodyText.IsEmpty()) {
        AddPlaceholderLine(*list, entry.bodyText);
    }
}

void CreditsView::AddMemberLine(Element& list, const CreditsCategoryEntry& entry) {
    const Ref<Element> line = AddFrom(_memberTemplate, "CreditsMember", list);
    const Ref<Element> container = line->Find("CreditsMemberContainer");
    const Ref<Label> firstName = line->Find<Label>("CreditsContent");
    if (!container || !firstName) return line->Remove();

    // Needs at least one name, which AddGroup has checked. The first goes into the template's own
    // label, the one the tooltip is anchored to.
    firstName->SetText(entry.memberNames.front());
    for (int i = 1; i < std::ssize(entry.memberNames); ++i) {
        const Ref<Label> name = container->Add<Label>("credits-content");
        name->SetText(entry.memberNames[i]);
        // Places name i at child index i, ahead of whatever else the container holds. With three
        // names, the second goes to index 1 and the third to index 2.
        name->MoveTo(*container, i);
    }
    _tooltip->PrepareMemberHover(*container, entry.categoryQuote);
}

void CreditsView::AddPlaceholderLine(Element& list, const LocalizedString& text) {
    // Borrows the member template for its look, but isn't prepared for hovering, so a quote on
    // such a group isn't shown.
    const Ref<Element> line = AddFrom(_memberTemplate, "CreditsMember", list);
    const Ref<Label> label = line->Find<Label>("CreditsContent");
    if (!label) return line->Remove();
    label->Bind(text);
    label->AddClass("credits-placeholder");
}

// Opening and closing

void CreditsView::OpenView() {
    BaseView::OpenView();
    // Returns at the routine's first wait; the list is rebuilt and the screen revealed over the
    // following frames.
    OpenRoutine();
}

Task<> CreditsView::OpenRoutine() {
    co_await NextFrame();
    BuildCredits();
    // The new entries need a frame of layout before the scroller can measure them.
    co_await NextFrame();
    _scroller->ResetAndUpdateBounds();
    // Bounds are taken again once the transition is over. The callback is registered before the
    // class changes, because that change starts the transition.
    _transition.Once(*_root, [this] { _scroller->UpdateScrollBounds(); });
    _root->RemoveClass("inactive");
    _backButton->Focus();
}

void CreditsView::OnBack() {
    // The cancel subscription from Start is never dropped here, so presses also arrive while
    // another screen is in use.
    if (!IsCreditsActive()) return;
    _scroller->CancelActiveDrag();
    _tooltip->HideActiveTooltip();
    PlaySound(AudioBindings::UI::clickBackEvent());
    PlaySound(AudioBindings::UI::changeScreenEvent());
    _transition.Once(*_root, [this] {
        // The list still takes input during the fade, so a new drag may have begun since the first
        // cancel.
        _scroller->CancelActiveDrag();
        _tooltip->HideActiveTooltip(); // one may have opened during the fade, and would float on unseen
        UISystem::Instance()->CloseView();
    });
    _root->AddClass("inactive");
}

// Scrolling by keys and stick

void CreditsView::OnNavigationMove(NavigationMoveEvent& event) {
    const bool isUp = event.Direction == NavigationDirection::Up;
    const bool isVertical = isUp || event.Direction == NavigationDirection::Down;
    // Sideways moves keep their normal effect unless a gamepad is in use; then all directions are
    // swallowed.
    if (!IsCreditsActive() || !(isVertical || IsUsingGamepad())) return;

    event.PreventDefault();
    event.StopPropagation();
    // With a gamepad, Update scrolls from the stick's reading, and a step here would be added on
    // top.
    if (!IsUsingGamepad()) _scroller->ApplyScrollDelta(isUp ? -NavigationScrollStep : NavigationScrollStep);
}

void CreditsView::Update() {
    const Ref<InputManager> input = InputManager::Instance();
    if (!input || !IsCreditsActive()) return;
    const float push = input->UI().Navigate().ReadValue().y;
    // Pushing up reads as positive but scrolling up is a negative delta, hence the minus. The
    // frame time makes the speed independent of the frame rate: half a push moves the list at half
    // of GamepadScrollSpeed per second.
    if (std::abs(push) >= STICK_DEAD_ZONE) _scroller->ApplyScrollDelta(push * -GamepadScrollSpeed * Time::Delta());
}

Task<> CreditsView::RefreshScrollGlyph() {
    if (!_inputGlyph) co_return;
    _inputGlyph->SetClass("gamepad", IsUsingGamepad());
    if (!IsUsingTouch() || !_touchScrollIcon) {
        // Drops only the image set from code, so the style sheet's own glyph can show again.
        _inputGlyph->ClearStyle(Style::BackgroundImage);
        co_return;
    }

    const auto showTouchIcon = [this] {
        _inputGlyph->SetBackgroundImage(_touchScrollIcon);
        _inputGlyph->SetDisplayed(true);
    };
    showTouchIcon();
    // A glyph component on the same element redraws a little after a change of controls.
    co_await RealSeconds(0.3f);
    // The controls may have changed again during the wait, in which case the touch icon would be
    // wrong.
    if (IsUsingTouch()) showTouchIcon();
}
