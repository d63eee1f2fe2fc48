#include "rewards/PrizeItemHammers.h"

#include <string>

#include "core/saves/Saves.h"
#include "engine/core/Random.h"

namespace Trosmel {

void PrizeItemHammers::Show() {
    _cost = Engine::Random::Shared().Range(int(_rangeHammer.x), int(_rangeHammer.y));
    if (_text) _text->SetText(std::to_string(_cost));
    if (_rootObject) _rootObject->SetActive(true);
    Trigger(_animatorMain, "begin");
}

void PrizeItemHammers::UnlockWitoutApplay() {
    SetOpened();
    Trigger(_animatorRoot, "Open");
    Modules::Saves::Saves::HardCurrency().Add(_cost);
}

}  // namespace Trosmel
