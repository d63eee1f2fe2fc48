#pragma once
// The silhouette overlay that adapts to the screen height: on its first frame
// it takes its canvas and the material's "_BlendMin" as the default slice d;
// then every frame, on a screen of H x W pixels other than 2208 high, it sets
// "_BlendMin" = d + ((2208 - H) / (H + 2208) - c * 2208 / H) * d, with c the
// coefficient for lower screens, or for higher ones wider than 1241 pixels, or
// for higher ones at most 1241 wide. A 2208-pixel screen keeps the material.
#include "engine/anim/SkinnedMeshRenderer.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"
#include "engine/ui/Canvas.h"

class GirlSizeScreenOutline : public Engine::Behaviour {
public:
    static constexpr float DEFAULT_SREEN_HEIGHT = 2208.0f;
    static constexpr float DEFAULT_SREEN_WEIGHT = 1242.0f;  // not used

    // The slice for a screen of `height` x `width` pixels and a default slice.
    static float SliceFor(int height, int width, float defaultSlice, float coefOffset, float coefOffsetWidth,
                          float coefOffsetDown);

    // Set in the scene.
    Engine::Ref<Engine::SkinnedMeshRenderer> _skinnedMeshRenderer;
    float _coefOffset = 0.0f;
    float _coefOffsetWidth = 0.0f;
    float _coefOffsetDown = 0.0f;

    float DefaultSlice() const { return _defaultSlice; }

    void Start() override;
    void Update() override;

private:
    Engine::Ref<Engine::Canvas> _canvas;
    float _defaultSlice = 0.0f;
};
