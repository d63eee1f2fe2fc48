/*
 * Turns a press and release on the tap area into one start of the level. BlockInput opens a timed
 * block that Update ends, and both pointer handlers return early while it lasts. The saved
 * instant-start switch decides which handler may start the level, so one touch cannot start it in
 * both.
 */
#include "core/flow/TapToPlayStartGame.h"

#include "core/flow/GameEvents.h"
#include "core/flow/GameManager.h"
#include "core/flow/StartGameLogic.h"
#include "core/saves/Saves.h"
#include "engine/core/Time.h"

using Modules::Saves::Saves;

void TapToPlayStartGame::BlockInput() {
    // Forgets a press already under way, so its release after the block does not start the level.
    isClick = false;
    isBlock = true;
    _time = Engine::Time::GameTime();
}

void TapToPlayStartGame::Start() {
    _closeMeta = GameEvents::OnCloseMeta.Subscribe([this] { BlockInput(); });
}

void TapToPlayStartGame::Update() {
    // The comparison is strict: with 0.3 s, a block begun at 10.0 ends on the first update past
    // 10.3.
    if (isBlock && Engine::Time::GameTime() - _time > _durationTime) isBlock = false;
}

bool TapToPlayStartGame::CharacterReady() {
    if (s_readyOverride) return *s_readyOverride;
    auto* manager = JolvoManager::GameManager::Instance();
    auto* player = manager ? manager->PlayerHandler() : nullptr;
    return player && player->IsAnimatorReady();
}

void TapToPlayStartGame::TapToPlay() {
    if (auto* logic = _startGameLogic.Get()) logic->OnTapToPlay();
}

void TapToPlayStartGame::OnPointerDown(Engine::PointerEventData&) {
    if (isBlock) return;
    isClick = true;
    if (Saves::InstantStart().Value() && CharacterReady()) TapToPlay();
}

void TapToPlayStartGame::OnPointerUp(Engine::PointerEventData&) {
    if (isBlock) return;
    if (!Saves::InstantStart().Value() && isClick && CharacterReady()) TapToPlay();
    isClick = false;
}
