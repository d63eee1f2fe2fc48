/*
 * Decides on each enabling whether the coming level offers a skin, and hides the button if not.
 * The static IsTrySkin is the bare rule, and the member overload feeds it the saved values.
 * FindSkin combines that with a check for skins left to give, takes the skin from the try panel
 * and loads its portrait asynchronously. Two save subscriptions keep the offer current: one looks
 * for a new skin when the offered one gets selected, the other hides the button once a try starts.
 */
#include "rewards/OpenTryNewSkin.h"

#include "core/flow/GameSettingsManager.h"
#include "core/saves/Saves.h"
#include "core/settings/GameSettings.h"
#include "engine/core/Trace.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "rewards/TrySkinLogic.h"
#include "store/StorePageSettings.h"

using Modules::Saves::Saves;

namespace {

// Whether `offset` levels past the first one lands on a level of the interval.
bool OnInterval(int offset, int interval) {
    // A remainder by zero is undefined, so a zero interval is answered without one.
    if (interval == 0) return offset == 0;
    return offset % interval == 0;
}

}  // namespace

bool OpenTryNewSkin::IsTrySkin(int levelComplete, float giftProgress, int levelTrySkin,
                               const Engine::Vector4& periodGift, const GameSettings& settings) {
    const int next = levelComplete + 1;
    // Tested first, so neither a completing gift, a prize level nor the NoChangeSkinLevel limit
    // can withhold the offer on this level.
    if (next == settings.LevelOpenTrySkin()) return true;
    // The gift bar completes on this level.
    const float step = periodGift.x < float(levelComplete) ? periodGift.w : periodGift.z;
    // A step of 17 blocks the offer at a progress of 83, which makes 100, but not at 82.
    if (step + giftProgress >= 100.0f) return false;
    if (next == settings.NumberLevelPrize()) return false;
    // The offset equals next minus NumberLevelPrize: with a first prize level of 3 and an interval
    // of 4, levels 7 and 11 are excluded too.
    if (next > settings.NumberLevelPrize() &&
        OnInterval(levelComplete - settings.NumberLevelPrize() + 1, settings.ThrowLevelPrize()))
        return false;
    // Needed before the interval test, since a negative offset can also leave no remainder: with a
    // first try level of 4 and an interval of 3, level 1 gives -3.
    if (next < settings.LevelOpenTrySkin()) return false;
    if (!OnInterval(levelComplete - settings.LevelOpenTrySkin() + 1, settings.ThrowlevelTry())) return false;
    return levelTrySkin >= settings.NoChangeSkinLevel();
}

bool OpenTryNewSkin::IsTrySkin() const {
    auto* manager = JolvoManager::GameSettingsManager::Instance();
    GameSettings* settings = manager ? manager->GameSettings() : nullptr;
    if (!settings) return false;
    const Engine::Vector4 period = Saves::GetPeriodGift();
    // These writes stay in the shared settings, where NoThanksPrizeButton reads the same two
    // steps.
    settings->SetGiftProgressDelta(period.w);
    settings->SetGiftProgressDeltaFirst(period.z);
    return IsTrySkin(Saves::LevelComplete().Value(), Saves::GiftProgress().Value(),
                     Saves::LevelTrySkin().Value(), period, *settings);
}

bool OpenTryNewSkin::IsOpenAllSkin() {
    auto* manager = JolvoManager::GameSettingsManager::Instance();
    const auto* catalogue = manager ? manager->StorePageSettings() : nullptr;
    // Without a catalogue nothing can be offered, so this counts as all open and FindSkin hides
    // the button.
    if (!catalogue) return true;
    for (const auto& page : catalogue->StorePages())
        for (const auto& item : page.Items())
            if (item && item->CanBeSell() && Saves::StoreItem(*item).IsLocked()) return false;
    return true;
}

void OpenTryNewSkin::OnEnable() {
    FindSkin();
}

void OpenTryNewSkin::Start() {
    // Both subscriptions last until OnDestroy, so they also react while the button is hidden;
    // their lambdas capture this and must be cleared there.
    _saved += Saves::SelectedStoreItem().OnChanged.Subscribe([this](const std::string& id) {
        // The offered skin was taken elsewhere (the store): offer another one.
        if (!Skin || id != Skin->Id()) return;
        if (_panelTrySkin) _panelTrySkin->ResetSkin();
        FindSkin();
    });
    _saved += Saves::SelectedTrySkinItem().OnChanged.Subscribe([this](const std::string& tried) {
        if (!tried.empty()) GetGameObject().SetActive(false);  // a try started
    });
}

void OpenTryNewSkin::OnDestroy() {
    _saved.Clear();
}

void OpenTryNewSkin::FindSkin() {
    if (!IsTrySkin() || IsOpenAllSkin()) {
        GetGameObject().SetActive(false);
        Saves::ShowedTrySkinLvl().SetValue(0);
        return;
    }
    Skin = _panelTrySkin ? _panelTrySkin->GetSkin() : nullptr;
    Saves::ShowedTrySkin().SetValue(1);
    Saves::ShowedTrySkinLvl().SetValue(1);
    Engine::Trace::Write("tryskin", {{"event", "offered"}, {"skin", Skin ? Skin->Id() : std::string()}});
    // Only the portrait depends on what follows; leaving early keeps the image's current sprite.
    if (!Skin || !_skinsSettings) return;
    const auto* skin = _skinsSettings->GetSkinSettings(Skin->Id());
    if (!skin) return;
    // The portrait may arrive after this component or the image is gone, so the callback holds
    // Refs and its own copy of the scale.
    Engine::Ref<OpenTryNewSkin> self(this);
    Engine::Ref<Engine::Image> image = _imagesGirls;
    const float scale = _portraitScale;
    skin->LoadPortrait(PortraitPlacement::TrySkin, [self, image, scale](Engine::SpritePtr sprite) {
        if (!self || !image || !sprite) return;
        image->SetSprite(sprite);
        if (auto* rect = image->GetGameObject().GetComponent<Engine::RectTransform>())
            rect->SetSizeDelta(sprite->GetRect().Size() * scale);
    });
}

void OpenTryNewSkin::OnClick() {
    if (_panelTrySkin) _panelTrySkin->GetGameObject().SetActive(true);
}
