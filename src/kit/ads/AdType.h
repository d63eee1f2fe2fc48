#pragma once
// The kit's ad types, as flags (a settings value may combine them).
namespace OrvantSDK {

enum class AdType { None = 0, RewardedVideo = 1, Interstitial = 2, Banner = 4 };

inline constexpr AdType operator|(AdType a, AdType b) {
    return AdType(int(a) | int(b));
}
inline constexpr AdType operator&(AdType a, AdType b) {
    return AdType(int(a) & int(b));
}

}  // namespace OrvantSDK
