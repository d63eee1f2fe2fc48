#pragma once
// Zeptrix's user receiver: "application_start" and "app_fg" (AbstractUserAnalytics),
// the kit's start-up timings as "ovq_sdk_init", a closed consent form as
// "cmp_choice" and the update form's try as "cmp_update_try_show".
//
// "ovq_sdk_init": time_since_startup and sdk_init_time (floats), then, when any
// module waited for the player, sdk_init_time_no_user (the init time less that
// wait), then modules_info: per module ("<type>Module"), in module order, each
// timed step (seconds), init_time, and init_time_no_user when the module waited
// for the player.
#include "kit/analytics/AbstractUserAnalytics.h"

namespace OrvantSDK {

class ZeptrixUser : public AbstractUserAnalytics {
public:
    using AbstractUserAnalytics::AbstractUserAnalytics;

    void SendOrvantSdkInited(const IOrvantInitInfo& info) override;
    // {num (int), tcf_string, addtl_consents, time: the seconds as text with two decimals}.
    void SendCmpClosed(const ICmpInfo& info) override;
    void SendTryShowUpdateCmp(int formNumber) override;
};

}  // namespace OrvantSDK
