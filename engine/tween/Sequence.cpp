/*
 * Builds a sequence's time line by passing each call on to the SequenceCore behind the handle. The
 * core's duration marks where the next appended item goes and lastStart where a joined one goes.
 * Once the sequence has started or ended, these calls change nothing and still return the handle.
 */
#include "engine/tween/Sequence.h"

#include <algorithm>

#include "engine/tween/SequenceCore.h"

namespace Engine {
namespace {
// Null for an empty handle or a core of another kind too, so callers need just this one check.
Detail::SequenceCore* AsSequence(const std::shared_ptr<Detail::TweenCore>& core) {
    auto* s = dynamic_cast<Detail::SequenceCore*>(core.get());
    return s && s->active && !s->started ? s : nullptr;
}
}  // namespace

Sequence& Sequence::Append(const Tween& tween) {
    if (auto* s = AsSequence(_core)) {
        // Must be stored before Place, which grows duration. With duration 2, appending a 1 second
        // tween sets lastStart to 2 and duration to 3, and a Join then starts at 2.
        s->lastStart = s->duration;
        s->Place(s->duration, tween.Core());
    }
    return *this;
}

Sequence& Sequence::Join(const Tween& tween) {
    if (auto* s = AsSequence(_core)) s->Place(s->lastStart, tween.Core());
    return *this;
}

Sequence& Sequence::Insert(float at, const Tween& tween) {
    if (auto* s = AsSequence(_core)) s->Place(at, tween.Core());
    return *this;
}

Sequence& Sequence::AppendInterval(float seconds) {
    if (auto* s = AsSequence(_core)) {
        // A Join after an interval starts together with the interval, not after it.
        s->lastStart = s->duration;
        s->duration += std::max(seconds, 0.0f);
    }
    return *this;
}

Sequence& Sequence::AppendCallback(std::function<void()> callback) {
    if (auto* s = AsSequence(_core)) {
        s->lastStart = s->duration;
        s->PlaceCallback(s->duration, std::move(callback));
    }
    return *this;
}

Sequence& Sequence::InsertCallback(float at, std::function<void()> callback) {
    if (auto* s = AsSequence(_core)) s->PlaceCallback(at, std::move(callback));
    return *this;
}

}  // namespace Engine
