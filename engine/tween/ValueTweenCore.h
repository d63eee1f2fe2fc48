#pragma once
// A tween of one value through a getter and a setter.
#include <functional>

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

// Where loop `loop` of an incremental tween starts.
template <class T>
T TweenLoopStart(const T& start, const T& end, int loop) {
    return start + (end - start) * float(loop);
}
inline Quaternion TweenLoopStart(const Quaternion& start, const Quaternion& end, int loop) {
    Quaternion q = start, step = end * Quaternion::Inverse(start);
    for (int i = 0; i < loop; ++i) q = step * q;
    return q;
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
            from = TweenLoopStart(startValue, endValue, loop);
            to = TweenLoopStart(startValue, endValue, loop + 1);
        }
        setter(TweenLerp(from, to, eased));
    }
};

template <>
inline void ValueTweenCore<Quaternion>::Startup() {
    startValue = hasFrom ? fromValue : getter();
    if (relative) endValue = endValue * startValue;
}

}  // namespace Engine::Detail
