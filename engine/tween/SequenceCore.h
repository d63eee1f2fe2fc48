#pragma once
// A sequence: tweens and callbacks placed on one time line.
#include <functional>
#include <memory>
#include <vector>

#include "engine/tween/TweenCore.h"

namespace Engine::Detail {

class SequenceCore : public TweenCore {
public:
    struct Item {
        float at = 0.0f;
        std::shared_ptr<TweenCore> tween;  // or
        std::function<void()> callback;
    };
    // Places a tween at `at` seconds; the sequence's length grows to hold it.
    void Place(float at, std::shared_ptr<TweenCore> tween);
    void PlaceCallback(float at, std::function<void()> callback);
    float lastStart = 0.0f;  // where the last appended item began (Join places there)

protected:
    void Apply(float eased, int loop) override;

private:
    std::vector<Item> _items;
    int _lastLoop = -1;
    float _lastLocal = -1.0f;
};

}  // namespace Engine::Detail
