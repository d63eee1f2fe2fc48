/*
 * Keeps the screen's values in one function-local static that the accessors read and write
 * directly. Setters only store: they trigger no rotation and do not adjust related values. Access
 * takes no lock, so it has to stay on one thread.
 */
#pragma once
// The phone's screen: size in pixels (portrait 1080x1920 by default), safe area, orientation, dpi.
#include "engine/math/Rect.h"

namespace Engine {

enum class ScreenOrientation {
    Portrait = 1,
    PortraitUpsideDown = 2,
    LandscapeLeft = 3,
    LandscapeRight = 4,
    AutoRotation = 5
};

class Screen {
public:
    static int Width() { return s().width; }
    static int Height() { return s().height; }
    static float Dpi() { return s().dpi; }
    static Rect SafeArea() {
        // Until a safe area is set, the full screen is worked out on each call and so follows the
        // resolution: after SetResolution(1440, 2560) it is Rect(0, 0, 1440, 2560).
        return s().hasSafeArea ? s().safeArea : Rect(0, 0, float(s().width), float(s().height));
    }
    static ScreenOrientation Orientation() { return s().orientation; }
    // Width and height are not swapped for a landscape value; whoever changes the orientation sets
    // the resolution separately.
    static void SetOrientation(ScreenOrientation o) { s().orientation = o; }
    static bool AutorotateToPortrait() { return s().autoPortrait; }
    static void SetAutorotateToPortrait(bool v) { s().autoPortrait = v; }
    static bool AutorotateToPortraitUpsideDown() { return s().autoUpsideDown; }
    static void SetAutorotateToPortraitUpsideDown(bool v) { s().autoUpsideDown = v; }
    static bool AutorotateToLandscapeLeft() { return s().autoLeft; }
    static void SetAutorotateToLandscapeLeft(bool v) { s().autoLeft = v; }
    static bool AutorotateToLandscapeRight() { return s().autoRight; }
    static void SetAutorotateToLandscapeRight(bool v) { s().autoRight = v; }

    // Host and test side: the device's screen.
    static void SetResolution(int width, int height) {
        s().width = width;
        s().height = height;
    }
    static void SetDpi(float dpi) { s().dpi = dpi; }
    static void SetSafeArea(const Rect& r) {
        s().safeArea = r;
        // From here on the stored area is returned unchanged, even after a later SetResolution,
        // until Reset clears the flag.
        s().hasSafeArea = true;
    }
    // Assigning a fresh State brings back the member defaults, the unset safe area included.
    static void Reset() { s() = State{}; }

private:
    struct State {
        int width = 1080, height = 1920;
        float dpi = 420.0f;
        Rect safeArea{};
        bool hasSafeArea = false;
        ScreenOrientation orientation = ScreenOrientation::Portrait;
        bool autoPortrait = true, autoUpsideDown = false, autoLeft = false, autoRight = false;
    };
    static State& s() {
        static State st;
        return st;
    }
};

}  // namespace Engine
