#pragma once
// The scene's render settings the game sets: fog on or off, its colour and its
// linear start and end distances, the sky material and the ambient light.
// Reset() restores the defaults (the test driver calls it).
#include <memory>

#include "engine/anim/Material.h"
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
    // The sky material (none: the camera's background colour).
    static std::shared_ptr<Material> Skybox();
    static void SetSkybox(std::shared_ptr<Material> material);
    static Color AmbientLight();
    static void SetAmbientLight(const Color& color);
    static void Reset();
};

}  // namespace Engine
