#pragma once
// Merges the static geometry under its own object on its first frame. The
// stand-in renderer draws nothing, so merging keeps the objects as they are
// and records how many renderers it took in.
#include "engine/scene/Behaviour.h"

class StaticBatching : public Engine::Behaviour {
public:
    // The renderers merged on the first frame.
    int BatchedCount() const { return _batched; }
    void Start() override;

private:
    int _batched = 0;
};
