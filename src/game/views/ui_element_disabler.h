#pragma once

#include "engine/ui/ui_document.h"

/// Hides the element named `query` on its first frame.
class UIElementDisabler : public Component {
public:
    void Read(const Data& data) override;

protected:
    void Start() override;

private:
    Ref<UiDocument> document;
    std::string query;
};
