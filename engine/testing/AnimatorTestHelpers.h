#pragma once
// Animation controllers for tests: a stand-in with one state, and the sample
// character controller shipped in content/anim.
#include <cstdlib>
#include <initializer_list>
#include <memory>
#include <string>

#include "engine/anim/AnimationAssets.h"
#include "engine/anim/AnimatorController.h"
#include "engine/core/Application.h"

namespace Engine::Testing {

// One layer "Base" with the one state "Idle", and the given triggers.
inline std::shared_ptr<const AnimatorController> OneStateController(
    const std::string& name, std::initializer_list<const char*> triggers = {}) {
    auto controller = std::make_shared<AnimatorController>(name);
    for (const char* trigger : triggers)
        controller->AddParameter({trigger, AnimatorControllerParameterType::Trigger});
    AnimatorControllerLayer layer;
    layer.name = "Base";
    AnimatorState idle;
    idle.name = "Idle";
    layer.states.push_back(idle);
    controller->AddLayer(layer);
    return controller;
}

// content/anim/Character.json, read from $JOLVO_CONTENT_DIR (else ./content)
// whatever content directory the test set.
inline std::shared_ptr<const AnimatorController> SampleCharacterController() {
    const std::string content = Application::ContentPath();
    const char* dir = std::getenv("JOLVO_CONTENT_DIR");
    Application::SetContentPath(dir ? dir : "content");
    auto controller = AnimationAssets::LoadController("Character");
    Application::SetContentPath(content);
    return controller;
}

}  // namespace Engine::Testing
