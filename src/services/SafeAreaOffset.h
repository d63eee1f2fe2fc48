#pragma once
// Measures the screen's unsafe top and bottom areas in interface units, once
// per process (the first SafeAreaOffset to run does it, one frame after its
// start, with the interface root's height as the canvas height), and moves
// its element out of the unsafe area of its side. The allowance `compensate`
// is taken off the move when the bottom inset is larger than it (for both
// sides). A screen of height 0 measures nothing.
#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Routine.h"
#include "engine/ui/RectTransform.h"

class SafeAreaOffset : public Engine::Behaviour {
public:
    enum class ScreenSide { Top = 0, Bottom = 1 };

    Engine::Ref<Engine::RectTransform> rt;
    ScreenSide side = ScreenSide::Bottom;
    float compensate = 0.0f;

    static bool InitializedSize() { return s_initializedSize; }
    static float TopUnsafeHeight() { return s_topUnsafeHeight; }
    static void SetTopUnsafeHeight(float v) { s_topUnsafeHeight = v; }
    static float BottomUnsafeHeight() { return s_bottomUnsafeHeight; }
    static void SetBottomUnsafeHeight(float v) { s_bottomUnsafeHeight = v; }
    // Measures both heights for a canvas of this height.
    static void Initialize(float canvasHeight);
    static void ResetStatics();

    void Start() override { StartCoroutine(Place()); }

private:
    Engine::Routine Place();

    static inline bool s_initializedSize = false;
    static inline float s_topUnsafeHeight = 0.0f;
    static inline float s_bottomUnsafeHeight = 0.0f;
};
