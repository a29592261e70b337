#pragma once

#include "engine/ui/controls/image.h"
#include "engine/ui/label.h"

/// A focusable box. A `text` or `key` attribute gives it a label (".button__label"); it may hold any children.
/// A submit is not a click: see OnActivate.
class Button : public Element {
public:
    Button();
    std::string_view TypeName() const override { return "Button"; }

    /// The button's own label, made when it is first asked for.
    Label& Caption();
    /// Shows a picture (".button__icon") before all else; an empty one takes it away.
    void SetIcon(const Sprite& picture);

    bool SetAttribute(std::string_view name, std::string_view value) override;

private:
    Ref<Label> caption;
    Ref<Image> icon;
};

/// Runs `handler` on a click and on a navigation submit: `OnActivate(*backButton, this, &View::Back)`.
template <class Owner, class Handler>
void OnActivate(Element& element, Owner* owner, Handler handler) {
    element.On<ClickEvent>().Add(owner, handler);
    element.On<NavigationSubmitEvent>().Add(owner, handler);
}
