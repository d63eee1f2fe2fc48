/*
 * Rolls an opponent when the card opens, then lets CheckEnergy choose one of two views. With
 * enough energy, InitBattleInfo fills the labels and saves the battle; otherwise _isNotEnough
 * stays set and Update counts down, calling CheckEnergy again when the time is up. A rewarded
 * video ends in RestoreEnergy, which returns to CheckEnergy as well. OpenMiniGame needs a shown
 * card, a rolled battle and a successful save before it takes the energy and changes scenes.
 */
#include "duels/BattlePanel.h"

#include <fmt/format.h>

#include <cmath>

#include "core/saves/Saves.h"
#include "core/saves/Serializer.h"
#include "duels/EnergyCounter.h"
#include "duels/SkinChangeFight.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/device/StringFormat.h"
#include "engine/math/Mathf.h"
#include "engine/scene/Wait.h"
#include "gym/GameHandleMeta.h"
#include "services/AdvertisingAdapter.h"
#include "services/EventsMetaProgress.h"

using Modules::Saves::Saves;
using Modules::Saves::Serializer;

namespace {

// An empty reference is skipped, here and in the helpers below, so a card with only some of its
// widgets set still works.
void SetActive(const Engine::Ref<Engine::GameObject>& object, bool active) {
    if (Engine::GameObject* go = object.Get()) go->SetActive(active);
}

void SetText(const Engine::Ref<Engine::Text>& label, const std::string& text) {
    if (Engine::Text* t = label.Get()) t->SetText(text);
}

// Gives null without a gym manager or a config; the callers then use zeros for the player's stats.
const Jolvek::MetaConfig* MetaConfigOf(const GameHandleMeta* meta) {
    return meta ? meta->_metaConfig.Get() : nullptr;
}

}  // namespace

void BattlePanel::SetTrigger(const char* name) {
    if (Engine::Animator* animator = _assistanceAnimator.Get()) animator->SetTrigger(name);
}

void BattlePanel::OpenPanel() {
    // The trigger is set only on a change of state, but opening an already open card still rolls a
    // new opponent.
    if (curretnState != STATE_SHOW) SetTrigger(STATE_SHOW);
    _isShow = true;
    curretnState = STATE_SHOW;
    if (_battleInfoSceneList.empty()) {
        Engine::Log::Error("BattlePanel: the battle list is empty; no battle to show");
        return;
    }
    int index = Saves::BattleSceneLoad().Value();
    if (index < 0 || index >= int(_battleInfoSceneList.size())) {
        Saves::BattleSceneLoad().SetValue(0);
        index = 0;
    }
    if (SkinChangeFight* player = _playerSkin.Get()) player->SkinPlayer();

    const GameHandleMeta* meta = GameHandleMeta::Instance();
    const NameEnemy* names = meta ? meta->_nameConfig.Get() : nullptr;
    const std::string name = names ? names->GetName() : NameEnemy::DEFAULT_NAME;
    SetText(_nameEnemy, name);
    _currentBattleInfo = _battleInfoSceneList[size_t(index)];
    // Read back from the label, so the saved name is the one the card displays; without a label
    // the rolled name is used.
    _currentBattleInfo.NameEnemy = _nameEnemy ? _nameEnemy->GetText() : name;
    if (SkinChangeFight* enemy = _enemySkin.Get()) _currentBattleInfo.SkinEnemy = enemy->SkinRandom();
    if (meta) {
        // Fractions are cut, not rounded: a rolled 12.9 becomes 12.
        _currentBattleInfo.DamageEnemy = Engine::Mathf::TruncToInt(meta->GetDamageEnemyLocation());
        _currentBattleInfo.HealthEnemy = Engine::Mathf::TruncToInt(meta->GetHealyhEnemyLocation());
    } else {
        Engine::Log::Error("BattlePanel: no gym manager; the opponent has no damage and no health");
        _currentBattleInfo.DamageEnemy = 0;
        _currentBattleInfo.HealthEnemy = 0;
    }
    // Both flags must be set before CheckEnergy. The new roll differs from the file, so
    // _battleSaved is cleared here, and InitBattleInfo sets it again once the save succeeds.
    _hasBattle = true;
    _battleSaved = false;
    SetText(_textBattleName, _currentBattleInfo.BattleName.ToLocalizedString().ToString());
    CheckEnergy();
}

// The rolled battle is kept, but the cleared _isShow stops the countdown, the start button and a
// late video reward.
void BattlePanel::ClosePanel() {
    if (curretnState != STATE_HIDE) SetTrigger(STATE_HIDE);
    _isShow = false;
    curretnState = STATE_HIDE;
}

void BattlePanel::CheckEnergy() {
    EnergyCounter* energy = _energyCounter.Get();
    if (!energy) {
        Engine::Log::Error("BattlePanel: no energy pool");
        return;
    }
    // Energy equal to the cost is enough: 4 of 4 shows the battle.
    _isNotEnough = energy->GetEnergy() < _currentBattleInfo.CoastBattle;
    SetActive(_panelBattleInfo, !_isNotEnough);
    SetActive(_panelNotEnough, _isNotEnough);
    if (!_isNotEnough) {
        InitBattleInfo();
        return;
    }
    // The wait is kept as a length and a start time, from which Update derives the remaining
    // seconds each frame.
    _durationRestoreEnergy = energy->CheckEnergyTime(_currentBattleInfo.CoastBattle);
    _timeRestore = Engine::Time::GameTime();
}

// Takes the lower health as a whole percentage of the higher one. percentMedium counts only
// against a weaker opponent, percentHard against an equal or stronger one. The limit itself is
// excluded: 75 against 100 with percentMedium 25 gives 75, which is not above 75, so Easy.
BattlePanel::Difficulty BattlePanel::DifficultyOf(int enemyHealth, int playerHealth, float percentMedium,
                                                  float percentHard) {
    const double e = enemyHealth, p = playerHealth;
    if (e < p) {
        const double ratio = std::trunc(e / p * 100.0);
        return ratio > 100.0 - double(percentMedium) ? Difficulty::Normal : Difficulty::Easy;
    }
    // Two zero healths are an even match.
    const double ratio = e == 0.0 ? 100.0 : std::trunc(p / e * 100.0);
    // For 160 against the player's 100 the ratio is 62.5, cut to 62; a percentHard of 40 puts the
    // limit at 60, so the result is Normal.
    return ratio > 100.0 - double(percentHard) ? Difficulty::Normal : Difficulty::Hard;
}

std::string BattlePanel::FormatRestoreTime(float remaining) {
    const double r = remaining > 0.0f ? double(remaining) : 0.0;
    const double minutes = std::floor(r / 60.0);
    // The format rounds, so the seconds are floored first: 119.7 leaves 59.7, which would
    // otherwise print as 1:60 instead of 1:59.
    const double seconds = std::floor(r - minutes * 60.0);
    return fmt::format("{:.0f}:{:02.0f}", minutes, seconds);
}

void BattlePanel::InitBattleInfo() {
    const Jolvek::MetaConfig* config = MetaConfigOf(GameHandleMeta::Instance());
    const int damage = config ? config->GetCurrentDamage() : 0;
    const int p = config ? config->GetCurrentHealth() : 0;
    const int e = _currentBattleInfo.HealthEnemy;
    SetText(_textDamagePlayer, std::to_string(damage));
    SetText(_textHealthPlayer, std::to_string(p));
    SetText(_textDamageEnemy, std::to_string(_currentBattleInfo.DamageEnemy));
    SetText(_textHealthEnemy, std::to_string(e));
    SetText(_textEnergyStart, std::to_string(_currentBattleInfo.CoastBattle));
    // Without a config the player's health and both percentages are 0, so an opponent with any
    // health comes out as Hard.
    const Difficulty difficulty =
        DifficultyOf(e, p, config ? config->PercentMedium() : 0.0f, config ? config->PercentHard() : 0.0f);
    const Engine::LocalizedString& label = difficulty == Difficulty::Easy     ? _localizedEasy
                                           : difficulty == Difficulty::Normal ? _localizedNormal
                                                                              : _localizedHard;
    SetText(_textDifficulty, label.ToString());
    BattleInfoScene::Register();
    // A failed save is only a warning at this point, because OpenMiniGame tries once more before
    // it starts the battle.
    _battleSaved = Serializer::Save(BattleName, _currentBattleInfo);
    if (!_battleSaved) Engine::Log::Warningf("BattlePanel: the battle could not be saved as {}", BattleName);
}

void BattlePanel::Update() {
    if (!_isShow || !_isNotEnough) return;
    const float now = Engine::Time::GameTime();
    // If CheckEnergy still finds too little energy, it has begun a new countdown, and the lines
    // below already show that one.
    if (now - _timeRestore > _durationRestoreEnergy) {
        CheckEnergy();
        if (!_isNotEnough) return;
    }
    SetText(_textRestoreTime, FormatRestoreTime(_durationRestoreEnergy - (now - _timeRestore)));
    const EnergyCounter* energy = _energyCounter.Get();
    const int missing = _currentBattleInfo.CoastBattle - (energy ? energy->GetEnergy() : 0);
    SetText(_textMissingEnergy,
            Engine::StringFormat::Format(_localizedEnergy.ToString(), std::to_string(missing)));
}

void BattlePanel::RestoreEnergyAds() {
    // A non-zero setting grants the energy at once, without showing a video.
    if (Saves::ForceRewardedAds().Value() != 0) {
        RestoreEnergy();
        return;
    }
    AdvertisingAdapter* ads = AdvertisingAdapter::Instance();
    if (!ads) return;
    ads->ShowRewardedVideo(
        [self = Engine::Ref<BattlePanel>(this)] {
            // The card may be closed or gone by the time the video pays.
            BattlePanel* panel = self.Get();
            if (panel && panel->_isShow) panel->RestoreEnergy();
        },
        REWARDED_PLACEMENT);
}

void BattlePanel::RestoreEnergy() {
    EnergyCounter* energy = _energyCounter.Get();
    if (!energy || !_hasBattle) return;
    // Worked out when the reward arrives, not when the video was requested, so energy gained in
    // between isn't granted twice: at 3 of 4 it adds 1, at 4 of 4 nothing.
    const int missing = _currentBattleInfo.CoastBattle - energy->GetEnergy();
    if (missing > 0) energy->UpEnergy(missing);
    CheckEnergy();
}

void BattlePanel::OpenMiniGame() {
    if (_isStarting) return;  // a second press while the first starts
    EnergyCounter* energy = _energyCounter.Get();
    if (!_isShow || !_hasBattle || !energy) return;
    const int cost = _currentBattleInfo.CoastBattle;
    // Asked again at the press instead of relying on the view; with too little energy, CheckEnergy
    // switches the card to the countdown.
    if (energy->GetEnergy() < cost) {
        CheckEnergy();
        return;
    }
    // The save comes before the energy is taken, so a battle that can't be written costs nothing.
    if (!_battleSaved) _battleSaved = Serializer::Save(BattleName, _currentBattleInfo);
    if (!_battleSaved) {
        Engine::Log::Errorf("BattlePanel: the battle is not started: it could not be saved as {}",
                            BattleName);
        return;
    }
    // Nothing in this class lowers the flag again, so one card starts one battle at most.
    _isStarting = true;
    // Counted before the report, so the first battle is reported as number 1.
    Saves::BattlesStartedCount().Add(1);
    const Jolvek::MetaConfig* config = MetaConfigOf(GameHandleMeta::Instance());
    EventsMetaProgress::ReportStartBattle(Saves::BattlesStartedCount().Value(),
                                          config ? config->GetCurrentDamage() : 0,
                                          config ? config->GetCurrentHealth() : 0,
                                          _currentBattleInfo.DamageEnemy, _currentBattleInfo.HealthEnemy);
    energy->TakingAwayEnergy(cost);
    StartCoroutine(UnloadScene());
    if (MyUtilites::LoadAsyncScene* loader = _loadAsyncScene.Get())
        loader->LoadSceneGame(int(_currentBattleInfo.NameScene));
    else
        Engine::Log::Error("BattlePanel: no scene loader; the arena is not loaded");
}

Engine::Routine BattlePanel::UnloadScene() {
    _asyncOperation = Engine::SceneManager::UnloadSceneAsync(_scene);
    // With no operation to wait for, the routine ends here.
    if (!_asyncOperation) co_return;
    while (!_asyncOperation->IsDone()) co_await Engine::NextFrame();
    _asyncOperation->SetAllowSceneActivation(true);
}
