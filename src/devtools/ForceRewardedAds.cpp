/*
 * Keeps a button label in step with one saved integer: Start and OnClick both end in Refresh,
 * which reads the value from the store again.
 */
#include "devtools/ForceRewardedAds.h"

#include "core/saves/Saves.h"
#include "engine/core/Application.h"

namespace Jolvek {

using Modules::Saves::Saves;

void ForceRewardedAds::Start() {
    DebugButton::Start();
    Refresh();
}

void ForceRewardedAds::OnClick() {
    if (!Engine::Application::IsDevelopmentBuild()) return;
    // Any nonzero value counts as on, so a stored 2 flips to 0.
    Saves::ForceRewardedAds().SetValue(Saves::ForceRewardedAds().Value() != 0 ? 0 : 1);
    Refresh();
}

void ForceRewardedAds::Refresh() {
    if (_text)
        _text->SetText(Saves::ForceRewardedAds().Value() != 0 ? "ForceRewarded: On" : "ForceRewarded: Off");
}

}  // namespace Jolvek
