/*
 * Supplies the payload, reward and count-up defaults for win panels. CountUp is static and takes
 * its label as an argument, so panels outside this hierarchy can use it too.
 */
#include "core/flow/WinPanelBase.h"

#include <algorithm>
#include <string>

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/scene/Wait.h"

namespace Jolvek {

void WinPanelBase::SetData(const Modules::UI::IDataProvider& data) {
    _coins = data.GetData<int>();
}

void WinPanelBase::Reward(bool isAds) {
    (void)isAds;
    Engine::Log::Debug("RewardedCallBack");
}

Engine::Routine WinPanelBase::DoCoin(int lastCoin, int targetCoin, float timeDuration) {
    return CountUp(_moneyCount, lastCoin, targetCoin, timeDuration);
}

Engine::Routine WinPanelBase::CountUp(Engine::Ref<Engine::Text> label, int lastCoin, int targetCoin,
                                      float timeDuration) {
    float t = 0.0f;
    // A zero or negative duration skips the loop, and with it the division, and goes straight to
    // the target.
    while (t < timeDuration) {
        t += Engine::Time::DeltaTime();
        // The clamp stops a long last frame from overshooting; halfway from 100 to 150 the label
        // reads 125.
        const float share = std::clamp(t / timeDuration, 0.0f, 1.0f);
        const float shown = float(lastCoin) + share * (float(targetCoin) - float(lastCoin));
        if (label) label->SetText(std::to_string(int(shown)));
        co_await Engine::WaitForEndOfFrame();
    }
    if (label) label->SetText(std::to_string(targetCoin));
}

}  // namespace Jolvek
