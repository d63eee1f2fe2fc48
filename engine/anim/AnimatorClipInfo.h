#pragma once
// A clip playing on a layer and its share of the blend.
#include <memory>

#include "engine/anim/AnimationClip.h"

namespace Engine {

struct AnimatorClipInfo {
    std::shared_ptr<const AnimationClip> clip;
    float weight = 1.0f;
};

}  // namespace Engine
