#pragma once
// A tween of one value through a getter and a setter.
#include <functional>
#include <utility>

#include "engine/math/Color.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/math/Vector4.h"
#include "engine/tween/TweenCore.h"

namespace Engine::Detail {

inline float TweenLerp(float a, float b, float t) {
    return a + (b - a) * t;
}
inline Vector2 TweenLerp(Vector2 a, Vector2 b, float t) {
    return Vector2::LerpUnclamped(a, b, t);
}
inline Vector3 TweenLerp(Vector3 a, Vector3 b, float t) {
    return Vector3::LerpUnclamped(a, b, t);
}
inline Vector4 TweenLerp(Vector4 a, Vector4 b, float t) {
    return Vector4::LerpUnclamped(a, b, t);
}
inline Color TweenLerp(Color a, Color b, float t) {
    return Color::LerpUnclamped(a, b, t);
}
inline Quaternion TweenLerp(Quaternion a, Quaternion b, float t) {
    return Quaternion::SlerpUnclamped(a, b, t);
}

// Where loop `loop` of an incremental tween starts. `cache` remembers the last
// answer, so that moving on by a loop costs one step.
template <class T>
T TweenLoopStart(const T& start, const T& end, int loop, std::pair<int, T>& cache) {
    (void)cache;
    return start + (end - start) * float(loop);
}
inline Quaternion TweenLoopStart(const Quaternion& start, const Quaternion& end, int loop,
                                 std::pair<int, Quaternion>& cache) {
    Quaternion step = end * Quaternion::Inverse(start);
    if (cache.first < 0 || cache.first > loop) cache = {0, start};
    for (; cache.first < loop; ++cache.first) cache.second = step * cache.second;
    return cache.second;
}

template <class T>
class ValueTweenCore : public TweenCore {
public:
    std::function<T()> getter;
    std::function<void(const T&)> setter;
    T endValue{};
    T startValue{};
    bool relative = false;  // the end value is added to the start value
    bool hasFrom = false;   // start from `fromValue` instead of the current value
    T fromValue{};

protected:
    void Startup() override {
        startValue = hasFrom ? fromValue : getter();
        if (relative) endValue = startValue + endValue;
    }
    void Apply(float eased, int loop) override {
        T from = startValue, to = endValue;
        if (loopType == LoopType::Incremental && loop > 0) {
            from = TweenLoopStart(startValue, endValue, loop, _loopCache);
            to = TweenLoopStart(startValue, endValue, loop + 1, _loopCacheNext);
        }
        setter(TweenLerp(from, to, eased));
    }

private:
    std::pair<int, T> _loopCache{-1, T{}}, _loopCacheNext{-1, T{}};
};

template <>
inline void ValueTweenCore<Quaternion>::Startup() {
    startValue = hasFrom ? fromValue : getter();
    if (relative) endValue = endValue * startValue;
}

}  // namespace Engine::Detail
