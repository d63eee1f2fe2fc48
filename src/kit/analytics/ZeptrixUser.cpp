/*
 * Turns kit notifications into Zeptrix events: each method builds a property map and sends it
 * through the inherited analytics pointer. When that pointer is null the map is still built and
 * then dropped. The start-up event is the only one with nested maps, one per module.
 */
#include "kit/analytics/ZeptrixUser.h"

#include "kit/analytics/ZeptrixConstants.h"
#include "kit/consent/ICmpInfo.h"
#include "kit/core/GeneralUtility.h"

namespace OrvantSDK {

using C = ZeptrixConstants;

void ZeptrixUser::SendOrvantSdkInited(const IOrvantInitInfo& info) {
    PropertyMap p{{C::TimeSinceStartup, info.TimeSinceStartup()}, {C::SdkInitTime, info.InitTime()}};
    PropertyMap modules;
    float userTime = 0.0f;
    for (auto& [type, module] : info.ModuleInfos()) {
        PropertyMap m;
        for (auto& record : module.Records) m.Set(record.Name, record.Time);
        m.Set(C::InitTime, module.InitTime);
        float user = module.UserDependentTime();
        // The shorter time is written only if the module waited for the player: 3.0 s with a wait
        // of 1.0 s gives 2.0.
        if (user > 0.0f) m.Set(C::WithoutUserInitTime, module.InitTime - user);
        userTime += user;
        modules.Set(std::string(ModuleTypeName(type)) + "Module", std::move(m));
    }
    // The waits of the modules are summed: 1.5 s and 0.5 s taken from a total of 5.0 s leave 3.0.
    if (userTime > 0.0f) p.Set(C::WithoutUserSdkInitTime, info.InitTime() - userTime);
    if (!modules.empty()) p.Set(C::MudulesInfo, std::move(modules));
    if (analytics) analytics->SendEvent(C::SdkInit, &p);
}

void ZeptrixUser::SendCmpClosed(const ICmpInfo& info) {
    PropertyMap p{{C::Num, info.Num()},
                  {C::TcfString, info.TcfString()},
                  {C::AdditionalConsents, info.AdditionalConsents()},
                  {C::Time, GeneralUtility::ToStringInvariant(info.Time(), 2, true)}};
    if (analytics) analytics->SendEvent(C::CmpChoice, &p);
}

void ZeptrixUser::SendTryShowUpdateCmp(int formNumber) {
    PropertyMap p{{C::Num, formNumber}};
    if (analytics) analytics->SendEvent(C::CmpUpdateTryShow, &p);
}

}  // namespace OrvantSDK
