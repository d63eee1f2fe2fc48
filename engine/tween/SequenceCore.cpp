/*
 * Places tweens and callbacks on one time line and plays them when the base class calls Apply.
 * Place and PlaceCallback stretch the duration to hold each item; Apply turns eased progress into
 * a local time, moves the child tweens there and fires the callbacks passed since the previous
 * move. Items run in the order they were placed, not in order of time.
 */
#include "engine/tween/SequenceCore.h"

#include <algorithm>
#include <exception>

#include "engine/core/Guard.h"
#include "engine/core/Log.h"

namespace Engine::Detail {

void SequenceCore::Place(float at, std::shared_ptr<TweenCore> tween) {
    if (!tween || !tween->active) return;
    if (tween->started) Log::Warning("a tween that already plays was added to a sequence");
    if (tween->loops < 0) {
        Log::Warning("a tween with endless loops was added to a sequence: it plays one loop");
        // An endless tween has an infinite FullDuration, which would make the sequence infinite
        // too.
        tween->loops = 1;
    }
    at = std::max(at, 0.0f);
    // From here on Tweens::Update skips this tween and drops it from its list, so only the
    // sequence moves it.
    tween->inSequence = true;
    duration = std::max(duration, at + tween->FullDuration());
    _items.push_back({at, std::move(tween), {}});
}

void SequenceCore::PlaceCallback(float at, std::function<void()> callback) {
    at = std::max(at, 0.0f);
    duration = std::max(duration, at);
    _items.push_back({at, nullptr, std::move(callback)});
}

void SequenceCore::Apply(float eased, int loop) {
    float local = eased * duration;
    if (loop != _lastLoop) {
        _lastLoop = loop;
        // A yoyo turns where the last loop ended; a restart begins before the start.
        _lastLocal = loopType != LoopType::Yoyo ? -1.0f
                     : loop % 2 == 1            ? duration
                                                : (loop > 0 ? 0.0f : -1.0f);
    }
    float before = _lastLocal;
    _lastLocal = local;
    auto items = _items;  // callbacks may add to the sequence
    for (auto& item : items) {
        if (item.tween) {
            // A started child is also moved when local lies before its start, which rewinds it to
            // position 0.
            if (local >= item.at || item.tween->started) item.tween->Goto(std::max(local - item.at, 0.0f));
        } else if (item.callback) {
            // The start of the move is excluded and its end included, so a callback at 1.5 fires
            // on the move from 1.0 to 1.5 and not again on the move from 1.5 to 2.0.
            bool forward = before < item.at && item.at <= local;
            bool backward = local < before && local <= item.at && item.at < before;
            // Needed when an ease that undershoots makes local negative on the first move: the
            // forward test then misses a callback at 0.
            bool atStart = item.at == 0.0f && before < 0.0f;
            if (forward || backward || atStart) {
                Guard::Call("A sequence callback", "", item.callback);
            }
        }
        // A callback may have ended the sequence, and the items after it must then stay untouched.
        if (!active) return;
    }
}

}  // namespace Engine::Detail
