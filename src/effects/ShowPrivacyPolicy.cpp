/*
 * Holds a sequence until one of the consent conditions is true, testing them again through
 * WaitUntil.
 */
#include "effects/ShowPrivacyPolicy.h"

#include <functional>

#include "core/saves/Saves.h"
#include "engine/storage/PlayerPrefs.h"
#include "services/KitStartup.h"

bool ShowPrivacyPolicy::Accepted() {
    return Modules::Saves::Saves::PrivacyPolicy().Value() == 1 ||
           Engine::PlayerPrefs::GetInt(KIT_CONSENT_KEY) == 1 || KitStartup::IsInitialized();
}

Engine::Routine ShowPrivacyPolicy::Do() {
    if (Accepted()) {
        // Even when already accepted, the step takes a frame before it finishes.
        co_await Engine::NextFrame();
        co_return;
    }
    std::function<bool()> accepted = &ShowPrivacyPolicy::Accepted;
    co_await Engine::WaitUntil(accepted);
}
