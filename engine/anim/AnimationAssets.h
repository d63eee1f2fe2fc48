#pragma once
// The one place that reads animation assets from disk: controllers from
// <content>/anim/<address>.json and single clips from
// <content>/anim/clips/<address>.json. Loaded assets are cached by address
// and shared read-only. When assets by address land, only this class changes.
#include <memory>
#include <string>

#include "engine/anim/AnimationClip.h"
#include "engine/anim/AnimatorController.h"

namespace Engine {

class AnimationAssets {
public:
    // Null, with an error logged naming the file and the problem, when the file is
    // missing or its content is malformed.
    static std::shared_ptr<const AnimatorController> LoadController(const std::string& address);
    static std::shared_ptr<const AnimationClip> LoadClip(const std::string& address);
    // The file of an address; empty when the address breaks the content address rule.
    static std::string ControllerPath(const std::string& address);
    static std::string ClipPath(const std::string& address);
    static void ClearCache();
};

}  // namespace Engine
