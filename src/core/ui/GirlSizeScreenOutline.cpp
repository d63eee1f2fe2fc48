/*
 * Adjusts the outline material's slice to the screen height. Start stores the material's own
 * value, and Update feeds that stored value, never the last result, to SliceFor, so the change
 * does not build up from frame to frame.
 */
#include "core/ui/GirlSizeScreenOutline.h"

#include "engine/anim/Material.h"
#include "engine/core/Screen.h"
#include "engine/scene/GameObject.h"

namespace {
constexpr const char* BLEND_MIN = "_BlendMin";
}

// For 1920 x 1080, d = 0.5 and a lower-screen coefficient of 0.3: 288 / 4128 is about 0.070 and
// 0.3 * 2208 / 1920 is 0.345, so the slice is 0.5 - 0.275 * 0.5, about 0.362.
float GirlSizeScreenOutline::SliceFor(int height, int width, float defaultSlice, float coefOffset,
                                      float coefOffsetWidth, float coefOffsetDown) {
    const float h = float(height);
    // Heights of 0 or less return early, as the formula divides by h.
    if (h == DEFAULT_SREEN_HEIGHT || height <= 0) return defaultSlice;
    const float c = h < DEFAULT_SREEN_HEIGHT ? coefOffsetDown : (width > 1241 ? coefOffset : coefOffsetWidth);
    const float d = defaultSlice;
    return d + ((DEFAULT_SREEN_HEIGHT - h) / (h + DEFAULT_SREEN_HEIGHT) - c * DEFAULT_SREEN_HEIGHT / h) * d;
}

void GirlSizeScreenOutline::Start() {
    _canvas = GetComponentInParent<Engine::Canvas>();
    if (Engine::SkinnedMeshRenderer* renderer = _skinnedMeshRenderer.Get())
        if (auto material = renderer->Material()) _defaultSlice = material->GetFloat(BLEND_MIN);
}

void GirlSizeScreenOutline::Update() {
    Engine::SkinnedMeshRenderer* renderer = _skinnedMeshRenderer.Get();
    if (!renderer) return;
    const int height = Engine::Screen::Height();
    if (float(height) == DEFAULT_SREEN_HEIGHT) return;
    if (auto material = renderer->Material())
        material->SetFloat(BLEND_MIN, SliceFor(height, Engine::Screen::Width(), _defaultSlice, _coefOffset,
                                               _coefOffsetWidth, _coefOffsetDown));
}
