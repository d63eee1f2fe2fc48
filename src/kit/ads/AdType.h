#pragma once
// The kit's ad types, as flags (a settings value may combine them; an ad
// object carries exactly one).
#include <string>

namespace OrvantSDK {

enum class AdType { None = 0, RewardedVideo = 1, Interstitial = 2, Banner = 4 };

inline constexpr AdType operator|(AdType a, AdType b) {
    return AdType(int(a) | int(b));
}
inline constexpr AdType operator&(AdType a, AdType b) {
    return AdType(int(a) & int(b));
}

// Exactly one of RewardedVideo, Interstitial, Banner.
inline constexpr bool IsSingleAdType(AdType type) {
    return type == AdType::RewardedVideo || type == AdType::Interstitial || type == AdType::Banner;
}

// The enumeration's own name: "Banner"; a combination lists its flags ("RewardedVideo, Interstitial");
// a value with unknown bits is its number.
inline std::string ToString(AdType type) {
    if (type == AdType::None) return "None";
    if (int(type) & ~7) return std::to_string(int(type));
    std::string out;
    auto add = [&](AdType flag, const char* name) {
        if ((int(type) & int(flag)) == 0) return;
        if (!out.empty()) out += ", ";
        out += name;
    };
    add(AdType::RewardedVideo, "RewardedVideo");
    add(AdType::Interstitial, "Interstitial");
    add(AdType::Banner, "Banner");
    return out;
}

}  // namespace OrvantSDK
