#pragma once
// A back-end's start-up hook (after the first scene has loaded): Configure adds a
// new instance of the back-end's installer to the kit's locator and does nothing
// else. Each back-end names its own: `using ZeptrixConfiguration =
// AnalyticsBackendConfiguration<ZeptrixInstaller>;`.
#include <memory>

#include "kit/core/Orvant.h"

namespace OrvantSDK {

template <class TInstaller>
struct AnalyticsBackendConfiguration {
    static void Configure() { Orvant::ServiceLocator().AddInstaller(std::make_shared<TInstaller>()); }
};

}  // namespace OrvantSDK
