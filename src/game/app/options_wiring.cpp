#include "engine/scene/component_registry.h"
#include "game/menus/options_view.h"
#include "game/views/ui_system.h"

/// Beside the options screen: passes the chosen interface size on to the view stack, which knows no screens.
class OptionsWiring : public Component {
protected:
    void Start() override {
        Get<OptionsView>()->OnInterfaceSizeOptionChanged.Add(UISystem::Instance().Get(),
                                                             &UISystem::OnInterfaceScaleChanged);
    }
};

REGISTER_COMPONENT(OptionsWiring);
