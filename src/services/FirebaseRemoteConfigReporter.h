#pragma once
// Reports the Firebase A/B test group to Zeptrix once the kit's remote
// configuration is active: section "FBS", one property, the test's name (the
// value of _abTestNameKey) with the group (the value of _abGroupKey). Nothing
// is sent unless both keys are known and both values are not empty. The two
// key names are set by the scene.
#include <string>

#include "engine/core/Event.h"
#include "engine/scene/Behaviour.h"

namespace Jolvo {

class FirebaseRemoteConfigReporter : public Engine::Behaviour {
public:
    void Awake() override;
    void OnDestroy() override;

    void HandleRemoteConfigFBS();

    std::string _abGroupKey;
    std::string _abTestNameKey;

private:
    Engine::Subscription _onInitialized;
};

}  // namespace Jolvo
