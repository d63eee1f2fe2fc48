/*
 * Converts the screen's safe-area insets from pixels to canvas units, keeps them in statics shared
 * by all instances, and shifts one element by them. Place() waits a frame before measuring, then
 * adds its shift to the element's current position.
 */
#include "services/SafeAreaOffset.h"

#include "core/ui/UI.h"
#include "engine/core/Screen.h"
#include "engine/scene/Wait.h"

void SafeAreaOffset::Initialize(float canvasHeight) {
    const int screenHeight = Engine::Screen::Height();
    if (screenHeight <= 0) return;  // nothing to measure against
    const float k = canvasHeight / float(screenHeight);
    const Engine::Rect safe = Engine::Screen::SafeArea();
    // Canvas 1920, screen 2400, safe area from 60 with height 2220: k = 0.8, top = 0.8 * 120 = 96,
    // bottom = 48.
    s_topUnsafeHeight = k * (float(screenHeight) - safe.Height() - safe.Y());
    s_bottomUnsafeHeight = k * safe.Y();
    s_initializedSize = true;
}

void SafeAreaOffset::ResetStatics() {
    s_initializedSize = false;
    s_topUnsafeHeight = 0.0f;
    s_bottomUnsafeHeight = 0.0f;
}

Engine::Routine SafeAreaOffset::Place() {
    if (!s_initializedSize) {
        co_await Engine::NextFrame();
        // Checked again because another instance may have measured during the wait.
        if (!s_initializedSize)
            if (auto* ui = Modules::UI::UI::Instance()) Initialize(ui->Height());
    }
    const float c = s_bottomUnsafeHeight > compensate ? compensate : 0.0f;
    if (!rt) co_return;
    Engine::Vector2 position = rt->AnchoredPosition();
    if (side == ScreenSide::Bottom)
        position.y += s_bottomUnsafeHeight - c;
    else
        position.y += c - s_topUnsafeHeight;
    rt->SetAnchoredPosition(position);
}
