/*
 * Waits for the remote configuration to become ready, then writes one saved switch per key. Awake
 * subscribes, and the callback runs a fixed list of SaveConfigValueFirebase calls, whose overload
 * follows from the type of the saved switch. Each overload asks HasValue first and then chooses
 * between the remote value and the default.
 */
#include "services/FirebaseRemoteConfigHandler.h"

#include <climits>

#include "core/saves/Saves.h"
#include "engine/core/Log.h"
#include "kit/remoteconfig/RemoteConfigService.h"

namespace Jolvo {

namespace {
using Modules::Saves::Saves;
using OrvantSDK::Module::FirebaseSDK::RemoteConfig::RemoteConfigService;

// An empty text counts as no value, so a known but blank key leads to the default instead of being
// read as a bool or a number.
bool HasValue(const std::string& key) {
    return RemoteConfigService::HasKey(key) && !RemoteConfigService::GetString(key).empty();
}
}  // namespace

void FirebaseRemoteConfigHandler::Awake() {
    // The callback captures this, so OnDestroy has to unsubscribe before the component is gone.
    _onInitialized =
        RemoteConfigService::OnInitialized().Subscribe([this] { RemoteConfigsUpdatedFirebase(); });
}

void FirebaseRemoteConfigHandler::OnDestroy() {
    _onInitialized.Unsubscribe();
}

void FirebaseRemoteConfigHandler::RemoteConfigsUpdatedFirebase() {
    // Every call here passes true as the last argument, so a key without a remote value resets its
    // switch to the default and does not keep what an earlier run saved.
    SaveConfigValueFirebase(Saves::InstantStart(), INSTANT_START, false, true);
    SaveConfigValueFirebase(Saves::OptionalMetaTutor(), OPTIONAL_META_TUTOR, false, true);
    SaveConfigValueFirebase(Saves::MetaExpensive(), META_EXPENSIVE, false, true);
    SaveConfigValueFirebase(Saves::ShorterLevels(), SHORTER_LEVELS, "default_off", true);
    SaveConfigValueFirebase(Saves::BothAdUpgrades(), BOTH_AD_UPGRADES, "default_off", true);
    SaveConfigValueFirebase(Saves::BossFightChangePeriod(), BOSS_FIGHT_CHANGE_PERIOD, 0, true);
    SaveConfigValueFirebase(Saves::EasierLevels(), EASIER_LEVELS, false, true);
    SaveConfigValueFirebase(Saves::EasierTrampoline(), EASIER_TRAMPOLINE, false, true);
    SaveConfigValueFirebase(Saves::EasierPole(), EASIER_POLE, false, true);
}

void FirebaseRemoteConfigHandler::SaveConfigValueFirebase(Modules::Saves::PrefsBool& prefs,
                                                          const std::string& key, bool defaultValue,
                                                          bool defaultIfNoRemote) {
    // With no remote value and defaultIfNoRemote false, neither branch runs and the saved value
    // stays.
    if (HasValue(key))
        prefs.SetValue(RemoteConfigService::GetBool(key));
    else if (defaultIfNoRemote)
        prefs.SetValue(defaultValue);
}

void FirebaseRemoteConfigHandler::SaveConfigValueFirebase(Modules::Saves::PrefsString& prefs,
                                                          const std::string& key,
                                                          const std::string& defaultValue,
                                                          bool defaultIfNoRemote) {
    if (HasValue(key))
        prefs.SetValue(RemoteConfigService::GetString(key));
    else if (defaultIfNoRemote)
        prefs.SetValue(defaultValue);
}

void FirebaseRemoteConfigHandler::SaveConfigValueFirebase(Modules::Saves::PrefsInt& prefs,
                                                          const std::string& key, int defaultValue,
                                                          bool defaultIfNoRemote) {
    if (!HasValue(key)) {
        if (defaultIfNoRemote) prefs.SetValue(defaultValue);
        return;
    }
    const int64_t value = RemoteConfigService::GetLong(key);
    // Checked before the cast, which would otherwise change the number: 3000000000 is above
    // INT_MAX (2147483647), so the default is saved. This happens even when defaultIfNoRemote is
    // false, since a remote value does exist.
    if (value < INT_MIN || value > INT_MAX) {
        Engine::Log::Warningf("Remote config: {} = {} is outside the integer range, {} saved instead", key,
                              value, defaultValue);
        prefs.SetValue(defaultValue);
        return;
    }
    prefs.SetValue(int(value));
}

}  // namespace Jolvo
