#pragma once

#include "engine/ui/ui_document.h"

/// Makes "FeedbackBtn" of `targetDocument` (adding it from `template`, if given) open the feedback page.
class FeedbackButton : public Component {
public:
    void Read(const Data& data) override;

protected:
    void OnEnable() override;

private:
    void OnClick();
    void OnHover();

    UiTemplate buttonTemplate;
    Ref<Element> copy;
    Ref<UiDocument> targetDocument;
    /// Empty for the game's own feedback page.
    std::string appUrl;
};
