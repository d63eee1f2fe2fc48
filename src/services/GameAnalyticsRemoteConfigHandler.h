#pragma once
// Copies the GameAnalytics remote configurations into the game's saved switches
// on every update the GameAnalytics client raises, in table order: a missing
// or empty value writes the table's default. The gym level ("meta_enter")
// changes only while the player has not reached the gym yet (by the saved gym
// level before the update); otherwise the update is ignored with a debug line.
// Sits on a persistent object of the first scene.
#include <string>

#include "core/saves/PrefsString.h"
#include "engine/core/Event.h"
#include "engine/scene/Behaviour.h"

namespace Jolvo {

class GameAnalyticsRemoteConfigHandler : public Engine::Behaviour {
public:
    static constexpr const char* AD_PLACEMENT = "ad_placement";
    static constexpr const char* BOSSWIN_FREE = "bosswin_free";
    static constexpr const char* SHOW_INT_LVL = "show_int_lvl";
    static constexpr const char* BOSS_PERIOD = "boss_period";
    static constexpr const char* GIFT_PERIOD = "gift_period";
    static constexpr const char* RATE_US_LVL = "rate_us_lvl";
    static constexpr const char* RATE_US_TYPE = "nativeRateUs";
    static constexpr const char* ANIMATION = "animation";
    static constexpr const char* GENERATOR = "generator";
    static constexpr const char* BOSS_END = "boss_end";
    static constexpr const char* BUILD_ADS = "build_ads";
    static constexpr const char* BEAM_FAIL = "beam_fail";
    static constexpr const char* USERINACTION = "userInaction";
    static constexpr const char* BOOST_FINISH = "boost_finish";
    static constexpr const char* META_ENTER = "meta_enter";

    void Awake() override;
    void OnDestroy() override;

    void RemoteConfigsUpdatedGA();

    // Writes the key's value into the switch, or (with defaultIfNoRemote) the default when it is missing or
    // empty.
    static void SaveConfigValueGA(Modules::Saves::PrefsString& prefs, const std::string& key,
                                  const std::string& defaultValue, bool defaultIfNoRemote);

private:
    Engine::Subscription _onUpdated;
};

}  // namespace Jolvo
