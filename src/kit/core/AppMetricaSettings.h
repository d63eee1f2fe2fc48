/*
 * Holds one API key, which Read fills from the settings object, giving the reader
 * ORVANT_APPMETRICA_API_KEY as a second name for it.
 */
#pragma once
// AppMetrica's API key.
#include "kit/core/SettingsReader.h"

namespace OrvantSDK {

class AppMetricaSettings {
public:
    const Secret& AppMetricaApiKey() const { return _appMetricaApiKey; }
    void Read(const nlohmann::json& obj, SettingsReader& r) {
        r.SecretText(obj, "_appMetricaApiKey", _appMetricaApiKey, "ORVANT_APPMETRICA_API_KEY");
    }

private:
    Secret _appMetricaApiKey;
};

}  // namespace OrvantSDK
