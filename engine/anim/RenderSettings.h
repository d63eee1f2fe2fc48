#pragma once
// The scene's render settings the game sets: fog on or off, its colour and its
// linear start and end distances. Reset() restores the defaults (the test
// driver calls it).
#include "engine/math/Color.h"

namespace Engine {

class RenderSettings {
public:
    static bool Fog();
    static void SetFog(bool on);
    static Color FogColor();
    static void SetFogColor(const Color& color);
    static float FogStartDistance();
    static void SetFogStartDistance(float distance);
    static float FogEndDistance();
    static void SetFogEndDistance(float distance);
    static void Reset();
};

}  // namespace Engine
