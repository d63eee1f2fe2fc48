#pragma once
// The stages of a virtual camera's pipeline, in the order they run each update.
namespace Engine {

enum class CameraStage { Body = 0, Aim = 1, Noise = 2, Finalize = 3 };

}  // namespace Engine
