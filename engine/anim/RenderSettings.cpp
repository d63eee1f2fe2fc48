#include "engine/anim/RenderSettings.h"

namespace Engine {
namespace {

struct State {
    bool fog = false;
    Color fogColor{0.5f, 0.5f, 0.5f, 1.0f};
    float fogStart = 0.0f;
    float fogEnd = 300.0f;
};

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
void RenderSettings::Reset() {
    S() = State{};
}

}  // namespace Engine
