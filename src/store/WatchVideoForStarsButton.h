#pragma once
// A coin button that shows "+" and its amount. Its click grants nothing (it
// logs that it is not offered); Success adds the coins, though nothing calls it.
#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"
#include "engine/ui/Text.h"

namespace Modules::Store {

class WatchVideoForStarsButton : public Engine::Behaviour {
public:
    int _softCurrencyAmount = 0;
    Engine::Ref<Engine::Text> _text;

    void OnClicked();
    void Success();

    void OnEnable() override;
};

}  // namespace Modules::Store
