#pragma once
namespace Engine {

// The state of an asset load or instantiation: None while it runs (or after release).
enum class AsyncOperationStatus { None = 0, Succeeded = 1, Failed = 2 };

}  // namespace Engine
