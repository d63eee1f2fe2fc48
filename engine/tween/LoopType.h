#pragma once
namespace Engine {

// Restart: each loop plays from the start again. Yoyo: every other loop plays
// backwards. Incremental: each loop continues from where the last one ended.
enum class LoopType { Restart, Yoyo, Incremental };

}  // namespace Engine
