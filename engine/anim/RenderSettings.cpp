/*
 * Keeps one set of render settings for the whole process, which the static accessors reach through
 * S(). Setters store values as given and do not relate them, so a fog start may lie beyond the fog
 * end.
 */
#include "engine/anim/RenderSettings.h"

namespace Engine {
namespace {

struct State {
    bool fog = false;
    Color fogColor{0.5f, 0.5f, 0.5f, 1.0f};
    float fogStart = 0.0f;
    float fogEnd = 300.0f;
    std::shared_ptr<Material> skybox;
    Color ambient{0.212f, 0.227f, 0.259f, 1.0f};
};

// Built on the first call, so code that runs during static initialisation can already use it.
State& S() {
    static State s;
    return s;
}

}  // namespace

bool RenderSettings::Fog() {
    return S().fog;
}
void RenderSettings::SetFog(bool on) {
    S().fog = on;
}
Color RenderSettings::FogColor() {
    return S().fogColor;
}
void RenderSettings::SetFogColor(const Color& color) {
    S().fogColor = color;
}
float RenderSettings::FogStartDistance() {
    return S().fogStart;
}
void RenderSettings::SetFogStartDistance(float distance) {
    S().fogStart = distance;
}
float RenderSettings::FogEndDistance() {
    return S().fogEnd;
}
void RenderSettings::SetFogEndDistance(float distance) {
    S().fogEnd = distance;
}
std::shared_ptr<Material> RenderSettings::Skybox() {
    return S().skybox;
}
void RenderSettings::SetSkybox(std::shared_ptr<Material> material) {
    S().skybox = std::move(material);
}
Color RenderSettings::AmbientLight() {
    return S().ambient;
}
void RenderSettings::SetAmbientLight(const Color& color) {
    S().ambient = color;
}
void RenderSettings::Reset() {
    // A fresh State brings back the initialisers above, so a field added there is reset too. The
    // reference to the skybox is dropped.
    S() = State{};
}

}  // namespace Engine
