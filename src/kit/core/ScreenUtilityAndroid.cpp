/*
 * Works out the window insets from two sources, the engine's safe area and a native Android class,
 * and picks one of them for each side.
 */
#include "kit/core/ScreenUtilityAndroid.h"

#include "engine/core/Screen.h"
#include "engine/device/AndroidJavaClass.h"

namespace OrvantSDK {

Insets ScreenUtilityAndroid::GetScreenInsets() {
    auto safe = Engine::Screen::SafeArea();
    float width = float(Engine::Screen::Width()), height = float(Engine::Screen::Height());
    Insets engine;
    // The safe area's Y counts from the bottom: with height 2000, Y 30 and a safe height of 1930,
    // the top inset is 2000 - 1930 - 30 = 40.
    engine.Top = int32_t(height - safe.Height() - safe.Y());
    engine.Right = int32_t(width - safe.Width() - safe.X());
    engine.Bottom = int32_t(safe.Y());
    engine.Left = int32_t(safe.X());

    Engine::AndroidJavaClass native(NativeClass);
    native.CallStatic("UpdateWindowInsets");
    Insets n;
    n.Top = native.CallStatic<int>("GetWindowInsetTop");
    n.Right = native.CallStatic<int>("GetWindowInsetRight");
    n.Bottom = native.CallStatic<int>("GetWindowInsetBottom");
    n.Left = native.CallStatic<int>("GetWindowInsetLeft");
    return Insets{n.Top > 0 ? n.Top : engine.Top, n.Right > 0 ? n.Right : engine.Right,
                  n.Bottom > 0 ? n.Bottom : engine.Bottom, n.Left > 0 ? n.Left : engine.Left};
}

}  // namespace OrvantSDK
