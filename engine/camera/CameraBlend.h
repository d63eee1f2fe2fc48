#pragma once
// How the brain moves from one live virtual camera to the next.
namespace Engine {

enum class CameraBlendStyle { Cut = 0, EaseInOut = 1, Linear = 2 };

struct CameraBlendDefinition {
    CameraBlendStyle style = CameraBlendStyle::EaseInOut;
    float time = 2.0f;  // seconds
};

}  // namespace Engine
