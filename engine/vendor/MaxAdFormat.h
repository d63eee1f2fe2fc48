#pragma once
// The ad formats of the ad mediation SDK, and its banner positions (numbered as the kit's).
namespace Engine::Vendor {

enum class MaxAdFormat { Banner, Interstitial, Rewarded };

inline const char* MaxAdFormatName(MaxAdFormat format) {
    switch (format) {
        case MaxAdFormat::Banner:
            return "BANNER";
        case MaxAdFormat::Interstitial:
            return "INTER";
        case MaxAdFormat::Rewarded:
            return "REWARDED";
    }
    return "UNKNOWN";
}

enum class MaxBannerPosition {
    TopLeft = 0,
    TopCenter = 1,
    TopRight = 2,
    Centered = 3,
    CenterLeft = 4,
    CenterRight = 5,
    BottomLeft = 6,
    BottomCenter = 7,
    BottomRight = 8
};

}  // namespace Engine::Vendor
