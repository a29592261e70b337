#pragma once

#include <string>

#include "engine/ui/label.h"
#include "game/views/base_view.h"

/// Shows where a page lies that the machine could not open: its address, to be opened elsewhere, which is put on
/// the clipboard too. It takes no input, and goes by itself. The box comes and goes by a class of its own.
class PageAddressView : public BaseView {
public:
    static constexpr float SecondsShown = 15;

    void ShowAddress(std::string url);
    void OpenView() override;
    void CloseView() override;

protected:
    void Awake() override;

private:
    Task<> CloseLater();

    Ref<Element> box;
    Ref<Label> address;
    Task<> closing;
};
