#pragma once
// The gym's one shared build button on the location canvas. The location
// configures it for the build spot the player stands on (GenerateButtons):
// the entry, its price label, the currency icon and whether it is paid with
// the entry's currency or with rewarded videos.
//
// Looks (ToChekedBuy): affordable when the shown amount (the entry's own
// currency, at most the price) reaches the price, the video path when asked
// for it, else unchanged. A change of hammers or dollars re-tests the entry's
// own currency (never the amount that changed), and a dollar build no longer
// covered switches to the video path. Paying re-tests the price: when the
// currency no longer covers it nothing is paid, selected or built. Every
// purchase hides the button.
//
// Video builds: the first two cost one video each; later ones
// Saves.LocationBuildCountAds videos each, a number that grows by one per
// such build (2, 3, 4, ...). The first video build of a period saves its
// local time as "WATCH_ADS" (WatchAdsData); a button created at least a day
// later resets the counters and deletes the file. Videos go through the ad
// gate with the placement "meta_build_ads"; Saves.ForceRewardedAds grants
// them at once.
#include <string>
#include <vector>

#include "core/saves/TypeCurrency.h"
#include "core/settings/Location.h"
#include "core/settings/SettingsAssetRef.h"
#include "core/settings/VibrationConfig.h"
#include "engine/anim/Animator.h"
#include "engine/core/DateTime.h"
#include "engine/core/Event.h"
#include "engine/device/LocalizedString.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Text.h"
#include "rewards/RewardedAdsAbilityControl.h"

namespace Jolvek {

class BuildButtonComponent : public Engine::Behaviour {
public:
    static constexpr const char* DATA_ADS = "WATCH_ADS";
    static constexpr const char* PLACEMENT = "meta_build_ads";
    static constexpr const char* TRIGGER_OPEN = "Open";
    static constexpr double SECONDS_PER_DAY = 86400.0;

    // The local time of the first video build of the current counting period.
    struct WatchAdsData {
        Engine::DateTime TimeFirstBuilding;

        static void Register();
        friend bool operator==(const WatchAdsData&, const WatchAdsData&) = default;
    };

    // The entry to build: its id and its level.
    Engine::Event<int, const LocationLevel&> OnSelected;
    // Build it (isFullBuild: save the build; isAds: paid with rewarded videos).
    Engine::Event<bool, bool> OnBuild;

    // Set in the scene; each may be empty.
    Engine::Ref<RewardedAdsAbilityControl> _rewardedAdsAbilityControl;
    SettingsAssetRef<VibrationConfig> _vibroClick;
    Engine::Ref<Engine::Text> _text;
    Engine::Ref<Engine::GameObject> _label;
    Engine::Ref<Engine::GameObject> _adsIcon;
    Engine::Ref<Engine::GameObject> _adsText;
    Engine::Ref<Engine::Text> _adsCountText;
    Engine::Ref<Engine::GameObject> _premiumIcon;
    Engine::Ref<Engine::GameObject> _glossFx;
    Engine::Ref<Engine::Image> _hammerIcon;
    std::vector<Engine::SpritePtr> _spritesBtn;
    std::vector<Engine::SpritePtr> _spritesHammer;
    Engine::Ref<Engine::GameObject> _tutorialFinger;
    Engine::Ref<Engine::Text> _textTutorial;
    Engine::Ref<Engine::Animator> _animator;
    Engine::LocalizedString _localizedTapBuild{"Tap to build"};
    Engine::LocalizedString _localizedTapUnlock{"Tap to unlock"};
    Engine::LocalizedString _localizedBtnBuild{"BUILD"};
    Engine::LocalizedString _localizedBtnUnlock{"UNLOCK"};

    const std::string& Text() const { return _textValue; }
    int Id() const { return _id; }
    void SetId(int v) { _id = v; }
    int Cost() const { return _cost; }
    void SetCost(int v) { _cost = v; }
    const EntityData& DataBuild() const { return _dataBuild; }
    void SetDataBuild(EntityData v) { _dataBuild = std::move(v); }
    const LocationLevel& GetLocationLevel() const { return _locationLevel; }
    void SetLocationLevel(LocationLevel v) { _locationLevel = std::move(v); }
    bool IsBuild() const { return _isBuild; }
    // True while a tap pays with videos.
    bool IsAdsLook() const { return _adsLook; }
    Engine::Button* ButtonBuy() const { return _buttonBuy.Get(); }

    void Hide() { GetGameObject().SetActive(false); }
    void OnClicked(bool isAds);
    void OnClickUIBuild(bool isAds) { OnClicked(isAds); }
    void ToBuildBuilding(bool isAds);
    void ToChekedBuy(int currency, bool isAds);
    // A hammer or dollar change: re-tests the entry's own currency.
    void HardCurrency_OnChanged(int value);
    void UpdateSkinButton(bool isZone, bool isAds);
    void OnButtonActivated(bool isAds);
    void SetPremium(bool value);
    // The term, padding (5 spaces up to 5 characters with the price digits,
    // 3 up to 8, else 2) and the price.
    std::string ActionWithCostString(const std::string& actionName) const;
    static int CheckCurrency(TypeCurrency currency);
    void BuildTutorial_OnChanged(int value);
    // Resets the video counters a day after the first video build of the period.
    static void CheckAdsExpiry();

    void Awake() override;
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;
    void OnDestroy() override;

private:
    void SetTap(bool isAds);
    void SetDecorator(bool enabled);
    void RewardAds(bool phaseOne);

    int _id = 0;
    int _cost = 0;
    EntityData _dataBuild;
    LocationLevel _locationLevel;
    Engine::Ref<Engine::Button> _buttonBuy;
    Engine::SpritePtr _currentSprite;
    Engine::SpritePtr _currentIconSprite;
    std::string _textValue;
    bool _isBuild = false;
    bool _adsLook = false;
    Engine::Subscriptions _saves;
};

}  // namespace Jolvek
