#pragma once
// The video look of an upgrade button: a click asks the ad gate for a
// rewarded video (placement "skill_distance_upgrade" under the wall button,
// "skill_damage_upgrade" under the push-force button, else "Empty"), and the
// reward raises the level of the nearest upgrade button among its parents.
// With the developer switch Saves.ForceRewardedAds the reward comes at once.
#include <string>

#include "core/ui/BaseButton.h"

namespace Jolvek {

class AdsButton : public Utils::BaseButton {
public:
    void OnClick();
    // The video placement for where the button sits.
    std::string Placement() const;

    void Start() override;

private:
    void Grant();
};

}  // namespace Jolvek
