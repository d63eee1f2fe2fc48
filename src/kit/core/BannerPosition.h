#pragma once
// Where the AppLovin banner sits.
namespace OrvantSDK {

enum class BannerPosition {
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

}  // namespace OrvantSDK
