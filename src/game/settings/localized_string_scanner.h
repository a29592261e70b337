#pragma once

#include "engine/scene/component.h"

class CanvasText;

/// For finding out which arguments a text on the screen has been given.
class LocalizedStringScanner : public Component {
public:
    /// Logs each argument's name and type.
    void Scan();

    void Read(const Data& data) override;

private:
    Ref<CanvasText> localizedStringEvent;
};
