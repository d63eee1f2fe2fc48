/*
 * Reads the gym's save files and lights up to two badges from them. Init hides both and then works
 * through its checks from top to bottom; later checks may replace the sprite an earlier one chose,
 * and several look at whether badge 1 is already shown, so their order is part of the result. The
 * files are only read, never written.
 */
#include "gym/LocationNotification.h"

#include <algorithm>
#include <cmath>
#include <memory>

#include "core/flow/GameManager.h"
#include "core/saves/Saves.h"
#include "core/saves/Serializer.h"
#include "engine/core/Clock.h"
#include "gym/AuPairData.h"
#include "gym/BuildingMetaLocation.h"
#include "gym/GameHandleMeta.h"
#include "gym/LocationSaveData.h"
#include "gym/SaveDollarsDatas.h"
#include "gym/SaveFacilityDatas.h"
#include "gym/SessionData.h"

using Modules::Saves::Saves;
using Modules::Saves::Serializer;

namespace Jolvek {

namespace {

// Seconds from a saved time to now, 0 for a time in the future.
float SecondsAgo(Engine::DateTime saved) {
    return GameHandleMeta::SecondsSince(saved, Engine::Clock::UtcNow());
}

}  // namespace

const MetaConfig* LocationNotification::GameConfig() const {
    if (const JolvoManager::GameManager* game = JolvoManager::GameManager::Instance())
        if (const MetaConfig* config = game->MetaConfig()) return config;
    return _metaConfig.Get();
}

// Without settings this is 0, so a saved training then counts as ended after the 30 extra seconds
// alone.
float LocationNotification::GetSpeedTimeBusy() const {
    const MetaConfig* config = GameConfig();
    return config ? GameHandleMeta::TrainingSeconds(*config, Saves::LevelUpgradeSpeedTraining().Value())
                  : 0.0f;
}

bool LocationNotification::ToChekedMoney() const {
    SaveDollarsDatas::Register();
    const auto dollars = Serializer::Load<SaveDollarsDatas>(DATA_DOLLAR_SAVE);
    return dollars && dollars->DollarDataList.size() > 1;
}

// The index is remembered even if the image is unset or the list too short. It is not cleared when
// the badge is hidden, so it means something only together with IsShown.
void LocationNotification::ShowOne(size_t sprite) {
    if (Engine::Image* image = _imageAttention.Get(); image && sprite < _spriteRAttention.size())
        image->SetSprite(_spriteRAttention[sprite]);
    if (Engine::GameObject* badge = _attention.Get()) badge->SetActive(true);
    _spriteOne = sprite;
}

void LocationNotification::ShowTwo(size_t sprite) {
    if (Engine::Image* image = _imageAttentionTwo.Get(); image && sprite < _spriteRAttention.size())
        image->SetSprite(_spriteRAttention[sprite]);
    if (Engine::GameObject* badge = _attentionTwo.Get()) badge->SetActive(true);
}

bool LocationNotification::IsShown(const Engine::Ref<Engine::GameObject>& badge) const {
    return badge && badge->ActiveSelf();
}

void LocationNotification::Init(bool isLocked) {
    if (isLocked) return;
    if (Engine::GameObject* badge = _attention.Get()) badge->SetActive(false);
    if (Engine::GameObject* badge = _attentionTwo.Get()) badge->SetActive(false);

    const int step = Saves::BuildTutorialNew().Value();
    bool isOldConfig = false;
    if (step >= 1 && step <= 3 && Saves::LevelComplete().Value() > Saves::GetMetaLevel(isOldConfig))
        ShowOne(3);
    if (const MetaConfig* config = _metaConfig.Get();
        step > 5 && config && config->BottleMachineStart() == 0.0f)
        ShowOne(0);
    // Whether badge 1 is lit must be asked before ShowOne(2) lights it. Past step 5 with an empty
    // machine and two dollars, sprite 0 thus moves to badge 2 and badge 1 takes sprite 2.
    if (ToChekedMoney()) {
        if (IsShown(_attention)) {
            ShowOne(2);
            ShowTwo(0);
            return;
        }
        ShowOne(2);
    }
    if (step == 5 && !(IsShown(_attention) && _spriteOne == 2)) ShowOne(0);
    if (IsShown(_attention) && IsShown(_attentionTwo)) return;

    AuPairData::Register();
    if (const auto hire = Serializer::Load<AuPairData>(AuPairData::DATA_AUPAIR_SAVE)) {
        const MetaConfig* config = GameConfig();
        // TimeBuy is in minutes: a value of 10 gives 600 seconds, so the badge comes once more
        // than 1100 have passed since the hire.
        const float hireSeconds = config ? float(config->TimeBuy()) * 60.0f : 0.0f;
        if (SecondsAgo(hire->TimeBusy) - hireSeconds > HIRE_ENDED) {
            ShowOne(2);
            ShowTwo(0);
            return;
        }
    }

    SessionData::Register();
    const auto left = Serializer::Load<SessionData>(GameHandleMeta::DATA_SESSION_END);
    if (!left) return;
    SaveFacilityDatas::Register();
    if (const auto trainings = Serializer::Load<SaveFacilityDatas>(BuildingMetaLocation::DATA_TRAINING_SAVE);
        trainings && !trainings->facilityDataList.empty()) {
        // The longest-running training decides for all of them; the empty list is ruled out above,
        // so the iterator can be dereferenced.
        const auto oldest = std::min_element(
            trainings->facilityDataList.begin(), trainings->facilityDataList.end(),
            [](const FacilityData& a, const FacilityData& b) { return a.TimeBusyUtc() < b.TimeBusyUtc(); });
        if (SecondsAgo(oldest->TimeBusyUtc()) > GetSpeedTimeBusy() + TRAINING_ENDED) ShowOne(2);
    }

    LocationSaveData::Register();
    const auto built = Serializer::Load<LocationSaveData>(LOCATION_SAVE);
    // Fractions are cut off first: 300.9 seconds still count as 300 and end here, while 301 go on.
    if (std::trunc(SecondsAgo(left->TimeEnd)) <= float(LEFT_AGO) || !built || built->Data.empty()) return;
    if (IsShown(_attention)) {
        ShowOne(2);
        ShowTwo(0);
    }
    if (built->Data.size() < BUILT_ENOUGH) return;
    ShowOne(2);
}

}  // namespace Jolvek
