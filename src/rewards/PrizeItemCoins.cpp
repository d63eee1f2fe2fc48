#include "rewards/PrizeItemCoins.h"

#include <string>

#include "core/saves/Saves.h"
#include "engine/core/Random.h"

namespace Trosmel {

void PrizeItemCoins::Show() {
    _cost = Engine::Random::Shared().Range(int(_rangeCoin.x), int(_rangeCoin.y)) / 10 * 10;
    if (_text) _text->SetText(std::to_string(_cost));
    if (_rootObject) _rootObject->SetActive(true);
    Trigger(_animatorMain, "begin");
}

void PrizeItemCoins::UnlockWitoutApplay() {
    SetOpened();
    if (VibrationConfig* vibration = _vibrationConfig.Get()) vibration->Vibrate();
    Trigger(_animatorRoot, "Open");
    Modules::Saves::Saves::SoftCurrency().Add(_cost);
}

}  // namespace Trosmel
