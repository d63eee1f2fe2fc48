// Feeds arbitrary bytes to the animation controller reader and runs whatever it
// accepts on an animator: bad content must be an error, never a crash.
#include <cstddef>
#include <cstdint>
#include <stdexcept>
#include <string>

#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"
#include "engine/core/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Runtime.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    // The static initialiser runs once per process, so the inputs share one runtime.
    static bool initialized = [] {
        Engine::Log::SetConsoleEnabled(false);
        Engine::Runtime::Initialize();
        return true;
    }();
    (void)initialized;
    auto json = nlohmann::json::parse(data, data + size, nullptr, false);
    if (json.is_discarded()) return 0;
    std::shared_ptr<Engine::AnimatorController> controller;
    // Only std::runtime_error counts as a refusal. The JSON library's exceptions do not derive
    // from it, so one that escapes the reader ends the run as a finding.
    try {
        controller = Engine::AnimatorController::FromJson(json, "fuzz.json");
    } catch (const std::runtime_error&) {
        return 0;
    }
    auto* go = Engine::GameObject::Create("Rig");
    auto& animator = go->AddComponent<Engine::Animator>();
    animator.SetRuntimeAnimatorController(controller);
    // Each parameter goes through all four setters whatever its type, so mismatched calls are
    // tried too.
    for (const auto& p : controller->Parameters()) {
        animator.SetTrigger(p.name);
        animator.SetBool(p.name, true);
        animator.SetInteger(p.name, 1);
        animator.SetFloat(p.name, 2.0f);
    }
    // Eight steps of 0.37 cover 2.96 seconds.
    for (int i = 0; i < 8; ++i) animator.Step(0.37f);
    // The fades are requested with no step between them, so each can meet an unfinished one.
    for (const auto& layer : controller->Layers())
        for (const auto& s : layer.states) animator.CrossFade(s.name, 0.5f, -1, 0.5f);
    animator.Step(10.0f);
    Engine::Object::DestroyImmediate(go);
    return 0;
}
