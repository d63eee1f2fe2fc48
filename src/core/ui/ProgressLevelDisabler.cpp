/*
 * Hides the object at start if too few levels are complete, then waits for the count to grow.
 */
#include "core/ui/ProgressLevelDisabler.h"

#include "core/saves/Saves.h"
#include "engine/scene/GameObject.h"

using Modules::Saves::Saves;

namespace Trosmel {

void ProgressLevelDisabler::Start() {
    // Dropped only in OnDestroy, so the hidden object can still be woken.
    _levelChanged = Saves::LevelComplete().OnChanged.Subscribe([this](int n) { DoEnable(n); });
    if (Saves::LevelComplete().Value() < _numLevelEnable) GetGameObject().SetActive(false);
}

void ProgressLevelDisabler::DoEnable(int numLevel) {
    if (numLevel >= _numLevelEnable) GetGameObject().SetActive(true);
}

}  // namespace Trosmel
