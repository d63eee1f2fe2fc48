/*
 * Holds compile-time strings and nothing else, so including it needs no set-up and no source file
 * to link. A receiver takes an event's name from the struct of its ad type and the keys from
 * Parameters, which the ad types and mediation events share. The strings go out as they stand, and
 * the tests spell them out again as literals, so changing one changes the reported data and breaks
 * those expectations.
 */
#pragma once
// The names of the ad events, per ad type, of the mediation events and of their parameters.
// "med" always comes first; banner requests carry only "med", every other ad event also "num".
namespace OrvantSDK {

struct AdAnalyticsEvents {
    struct Banner {
        static constexpr const char* Requested = "ad_banner_request";
        static constexpr const char* ResponseSucceed = "ad_banner_response";
        static constexpr const char* ResponseFailed = "ad_banner_response_error";
        static constexpr const char* IlrdReceived = "ad_banner_ilrd";
        // Covers both directions: showing a banner sends it with "visible":"on", closing one sends
        // it with "visible":"off". That is why this struct has no show or close name.
        static constexpr const char* VisibilityChanged = "ad_banner_visible";
        static constexpr const char* Clicked = "ad_banner_click";
    };
    struct Interstitial {
        static constexpr const char* Requested = "ad_inter_request";
        static constexpr const char* ResponseSucceed = "ad_inter_response";
        static constexpr const char* ResponseFailed = "ad_inter_response_error";
        static constexpr const char* Needed = "ad_inter_needed";
        static constexpr const char* TryShow = "ad_inter_try_show";
        static constexpr const char* ShowRequested = "ad_inter_show";
        static constexpr const char* ShowFailed = "ad_inter_show_error";
        static constexpr const char* IlrdReceived = "ad_inter_ilrd";
        static constexpr const char* Closed = "ad_inter_close";
        static constexpr const char* Clicked = "ad_inter_click";
    };
    struct RewardedVideo {
        static constexpr const char* Requested = "ad_reward_request";
        static constexpr const char* ResponseSucceed = "ad_reward_response";
        static constexpr const char* ResponseFailed = "ad_reward_response_error";
        static constexpr const char* Needed = "ad_reward_needed";
        static constexpr const char* TryShow = "ad_reward_try_show";
        static constexpr const char* ShowRequested = "ad_reward_show";
        static constexpr const char* ShowFailed = "ad_reward_show_error";
        static constexpr const char* IlrdReceived = "ad_reward_ilrd";
        static constexpr const char* Closed = "ad_reward_close";
        static constexpr const char* Clicked = "ad_reward_click";
        // An interstitial has no counterpart: its full view raises a saved count, and the counting
        // receivers send nothing for it.
        static constexpr const char* FullyWatched = "ad_reward_full";
    };
    // Mediation start-up: "med_sdk_init" {med, ver}, "med_sdk_init_success" {med}, "med_sdk_init_error"
    // {med}.
    struct AdMediation {
        static constexpr const char* Init = "med_sdk_init";
        static constexpr const char* InitSuccess = "med_sdk_init_success";
        static constexpr const char* InitFail = "med_sdk_init_error";
    };
    struct Parameters {
        static constexpr const char* Mediation = "med";
        static constexpr const char* Version = "ver";
        static constexpr const char* Number = "num";
        // Failed loads so far for the current ad number: two failures report 0 and 1, the response
        // after them 2, and the next ad's request 0 again.
        static constexpr const char* Retry = "retry";
        static constexpr const char* ErrorCode = "errcode";
        static constexpr const char* ErrorMessage = "errtext";
        // "on" or "off".
        static constexpr const char* Visible = "visible";
        // Sent as the number 1 or 0, unlike "visible", which is text.
        static constexpr const char* IsAdCached = "ad_in_cache";
        static constexpr const char* Placement = "placement";
        static constexpr const char* AdNetwork = "ad_network";
    };
};

}  // namespace OrvantSDK
