#pragma once
// Tests' returning player: one who accepted the privacy popup and the consent
// form on an earlier start, so that a run on `dataDir` shows neither (a test
// that is not about consent starts from there).
#include <string>

#include "engine/core/Application.h"
#include "engine/storage/PlatformPreferences.h"
#include "engine/storage/PlayerPrefs.h"
#include "engine/vendor/ConsentPlatform.h"
#include "kit/consent/PrivacyPolicyConstants.h"

namespace OrvantSDK::Testing {

inline void AnsweredConsentBefore(const std::string& dataDir) {
    Engine::Application::SetPersistentDataPath(dataDir);
    Engine::PlayerPrefs::SetInt(PrivacyPolicyConstants::GdprKey, 1);
    Engine::PlayerPrefs::SetInt(PrivacyPolicyConstants::TcfGdprKey, 1);
    Engine::PlayerPrefs::Close();
    Engine::PlatformPreferences::Store().SetInt(Engine::Vendor::ConsentPlatform::STATUS_KEY,
                                                int(Engine::Vendor::ConsentStatus::Obtained));
    Engine::PlatformPreferences::Close();
}

}  // namespace OrvantSDK::Testing
