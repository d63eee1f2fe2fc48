#pragma once
// A time line of tweens and callbacks that plays as one tween (it can loop,
// wait, be killed or completed like any other). A tween added to a sequence
// belongs to it and is no longer played on its own; add tweens in the frame
// they are made. Default ease Linear.
#include <functional>

#include "engine/tween/Tween.h"

namespace Engine {

class Sequence : public Tween {
public:
    Sequence() = default;
    explicit Sequence(std::shared_ptr<Detail::TweenCore> core) : Tween(std::move(core)) {}

    // At the current end of the sequence.
    Sequence& Append(const Tween& tween);
    // At the start of the last appended item (plays alongside it).
    Sequence& Join(const Tween& tween);
    // At `at` seconds from the sequence's start.
    Sequence& Insert(float at, const Tween& tween);
    Sequence& AppendInterval(float seconds);
    Sequence& AppendCallback(std::function<void()> callback);
    Sequence& InsertCallback(float at, std::function<void()> callback);
};

}  // namespace Engine
