/*
 * Keeps the pairs as a list in file order and turns them into a map on request, so duplicates are
 * found in GetDefaults and not while reading.
 */
#include "kit/remoteconfig/RemoteConfigDefaults.h"

#include "engine/core/Log.h"
#include "kit/core/Orvant.h"
#include "kit/remoteconfig/RemoteConfigService.h"

namespace OrvantSDK::Module::FirebaseSDK::RemoteConfig {

RemoteConfigDefaults::Defaults RemoteConfigDefaults::GetDefaults() const {
    Defaults defaults;
    for (const auto& pair : _pairs) {
        // The insert fails when the key is taken: ("a", "1") then ("a", "2") leaves "1" and logs a
        // warning.
        if (defaults.emplace(std::string(pair.Key), std::string(pair.Value)).second) continue;
        if (auto logger = Orvant::Logger())
            logger->LogWarning("[RemoteConfig] Duplicate default key " +
                               RemoteConfigService::Printable(pair.Key) +
                               " ignored, the first value is kept");
    }
    return defaults;
}

void RemoteConfigDefaults::Read(const nlohmann::json& json, SettingsReader& reader) {
    reader.Array(json, "_pairs", [&](size_t index, const nlohmann::json& item) {
        if (!item.is_object()) {
            Engine::Log::Errorf(
                "Orvant settings: {}: field '_pairs[{}]' must be an object with Key and Value", reader.File(),
                index);
            // Leaves this element out; the ones after it are still read.
            return;
        }
        KeyValue pair;
        // A missing Key or Value stays empty, and the pair is still added.
        reader.Text(item, "Key", pair.Key);
        reader.Text(item, "Value", pair.Value);
        _pairs.push_back(std::move(pair));
    });
}

}  // namespace OrvantSDK::Module::FirebaseSDK::RemoteConfig
