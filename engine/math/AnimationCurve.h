#pragma once
// A float-valued curve over time, through keys joined by cubic Hermite segments.
//
// - Keys are kept sorted by time.
// - Between two keys k0, k1 with dt = k1.time - k0.time and s the position in
//   the segment (0..1): h00(s) v0 + h10(s) dt k0.outTangent + h01(s) v1
//   + h11(s) dt k1.inTangent. An infinite k0.outTangent or k1.inTangent holds
//   v0 over the whole segment (a step).
// - Before the first key the pre-wrap mode applies, after the last key the
//   post-wrap mode: Loop repeats the keyed range, PingPong mirrors it, any
//   other mode holds the end value.
// - No keys evaluate to 0, a single key to its value.
#include <initializer_list>
#include <vector>

#include "engine/math/Keyframe.h"
#include "engine/math/WrapMode.h"

namespace Engine {

class AnimationCurve {
public:
    AnimationCurve() = default;
    AnimationCurve(std::initializer_list<Keyframe> keys);
    explicit AnimationCurve(std::vector<Keyframe> keys);

    // A straight line from (timeStart, valueStart) to (timeEnd, valueEnd).
    static AnimationCurve Linear(float timeStart, float valueStart, float timeEnd, float valueEnd);
    static AnimationCurve Constant(float timeStart, float timeEnd, float value);
    // An S-curve with flat ends.
    static AnimationCurve EaseInOut(float timeStart, float valueStart, float timeEnd, float valueEnd);

    float Evaluate(float time) const;

    const std::vector<Keyframe>& Keys() const { return _keys; }
    void SetKeys(std::vector<Keyframe> keys);
    int Length() const { return static_cast<int>(_keys.size()); }
    // index in [0, Length()); others throw std::out_of_range.
    const Keyframe& operator[](int index) const;

    // Inserts key in time order and returns its index; -1 (and no change) when a key
    // already sits at that time.
    int AddKey(Keyframe key);
    // Adds a key with tangents smoothed against its neighbours.
    int AddKey(float time, float value);
    // Replaces the key at index and returns its new index. If another key already sits
    // at key.time, the moved key keeps its old time.
    int MoveKey(int index, Keyframe key);
    void RemoveKey(int index);
    void ClearKeys() { _keys.clear(); }

    // Gives the key at index one tangent for both sides from the slopes of its two
    // segments: weight 0 averages them, 1 takes the incoming one, -1 the outgoing
    // one. An end key takes its only segment's slope; a lone key goes flat.
    void SmoothTangents(int index, float weight);

    WrapMode PreWrapMode() const { return _preWrapMode; }
    void SetPreWrapMode(WrapMode mode) { _preWrapMode = mode; }
    WrapMode PostWrapMode() const { return _postWrapMode; }
    void SetPostWrapMode(WrapMode mode) { _postWrapMode = mode; }

private:
    void CheckIndex(int index) const;
    // Maps time into the keyed range under a repeating mode; false when mode holds the
    // end value instead (or the keys span no time).
    bool WrapTime(float& time, WrapMode mode) const;

    std::vector<Keyframe> _keys;
    WrapMode _preWrapMode = WrapMode::Clamp;
    WrapMode _postWrapMode = WrapMode::Clamp;
};

}  // namespace Engine
