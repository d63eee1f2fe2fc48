#pragma once
// Copies the Firebase remote switches into the game's saved switches when the
// kit's remote configuration has activated its values (RemoteConfigService::
// OnInitialized), in table order. A key "has a value" when the service knows it
// and its text is not empty; otherwise the switch gets the table's default.
// Integers are stored as 32-bit: a value outside that range writes the default
// and is logged. The game reads only the saved switches, so a value takes
// effect from their next read. Sits on a persistent object of the first scene:
// the values can arrive before the game scene exists.
#include <string>

#include "core/saves/PrefsBool.h"
#include "core/saves/PrefsInt.h"
#include "core/saves/PrefsString.h"
#include "engine/core/Event.h"
#include "engine/scene/Behaviour.h"

namespace Jolvo {

class FirebaseRemoteConfigHandler : public Engine::Behaviour {
public:
    // The section of the A/B properties reported for Firebase.
    static constexpr const char* SOURCE_NAME_FIREBASE = "FBS";

    static constexpr const char* INSTANT_START = "instant_start";
    static constexpr const char* OPTIONAL_META_TUTOR = "optional_meta_tutor";
    static constexpr const char* META_EXPENSIVE = "meta_expensive";
    static constexpr const char* SHORTER_LEVELS = "shorter_levels";
    static constexpr const char* BOTH_AD_UPGRADES = "both_ad_upgrades";
    static constexpr const char* BOSS_FIGHT_CHANGE_PERIOD = "boss_fight_change_period";
    static constexpr const char* EASIER_LEVELS = "easier_levels";
    static constexpr const char* EASIER_TRAMPOLINE = "easier_trampoline";
    static constexpr const char* EASIER_POLE = "easier_pole";

    void Awake() override;
    void OnDestroy() override;

    void RemoteConfigsUpdatedFirebase();

    // Writes the key's remote value into the switch, or (with defaultIfNoRemote) the default when it has
    // none.
    static void SaveConfigValueFirebase(Modules::Saves::PrefsBool& prefs, const std::string& key,
                                        bool defaultValue, bool defaultIfNoRemote);
    static void SaveConfigValueFirebase(Modules::Saves::PrefsString& prefs, const std::string& key,
                                        const std::string& defaultValue, bool defaultIfNoRemote);
    static void SaveConfigValueFirebase(Modules::Saves::PrefsInt& prefs, const std::string& key,
                                        int defaultValue, bool defaultIfNoRemote);

private:
    Engine::Subscription _onInitialized;
};

}  // namespace Jolvo
