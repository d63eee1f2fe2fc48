#include "rewards/OpenTryNewSkin.h"

#include "core/flow/GameSettingsManager.h"
#include "core/saves/Saves.h"
#include "core/settings/GameSettings.h"
#include "store/StorePageSettings.h"

using Modules::Saves::Saves;

namespace {

// Whether `offset` levels past the first one lands on a level of the interval.
bool OnInterval(int offset, int interval) {
    if (interval == 0) return offset == 0;
    return offset % interval == 0;
}

}  // namespace

bool OpenTryNewSkin::IsTrySkin(int levelComplete, float giftProgress, int levelTrySkin,
                               const Engine::Vector4& periodGift, const GameSettings& settings) {
    const int next = levelComplete + 1;
    if (next == settings.LevelOpenTrySkin()) return true;
    // The gift bar completes on this level.
    const float step = periodGift.x < float(levelComplete) ? periodGift.w : periodGift.z;
    if (step + giftProgress >= 100.0f) return false;
    if (next == settings.NumberLevelPrize()) return false;
    if (next > settings.NumberLevelPrize() &&
        OnInterval(levelComplete - settings.NumberLevelPrize() + 1, settings.ThrowLevelPrize()))
        return false;
    if (next < settings.LevelOpenTrySkin()) return false;
    if (!OnInterval(levelComplete - settings.LevelOpenTrySkin() + 1, settings.ThrowlevelTry())) return false;
    return levelTrySkin >= settings.NoChangeSkinLevel();
}

bool OpenTryNewSkin::IsTrySkin() const {
    auto* manager = JolvoManager::GameSettingsManager::Instance();
    GameSettings* settings = manager ? manager->GameSettings() : nullptr;
    if (!settings) return false;
    const Engine::Vector4 period = Saves::GetPeriodGift();
    settings->SetGiftProgressDelta(period.w);
    settings->SetGiftProgressDeltaFirst(period.z);
    return IsTrySkin(Saves::LevelComplete().Value(), Saves::GiftProgress().Value(),
                     Saves::LevelTrySkin().Value(), period, *settings);
}

bool OpenTryNewSkin::IsOpenAllSkin() {
    auto* manager = JolvoManager::GameSettingsManager::Instance();
    const auto* catalogue = manager ? manager->StorePageSettings() : nullptr;
    if (!catalogue) return true;
    for (const auto& page : catalogue->StorePages())
        for (const auto& item : page.Items())
            if (item && item->CanBeSell() && Saves::StoreItem(*item).IsLocked()) return false;
    return true;
}
