#pragma once
// The store's coin button: grants _softCurrencyAmount coins after a rewarded
// video ("shop_coins"), or at once while rewarded ads are forced; its label
// shows the amount through a translated format.
#include "engine/device/LocalizedString.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"
#include "engine/ui/Text.h"

namespace Modules::UI {

class AddCurrencyButton : public Engine::Behaviour {
public:
    static constexpr const char* PLACEMENT = "shop_coins";

    int _softCurrencyAmount = 0;
    Engine::Ref<Engine::Text> _text;
    Engine::LocalizedString _getLocalized;
    Engine::Ref<Engine::GameObject> _fxCoin;  // holds a particle effect

    void OnClicked();
    void Success();

    void OnEnable() override;
};

}  // namespace Modules::UI
