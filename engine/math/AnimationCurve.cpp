/*
 * Evaluates and edits a curve of keyframes. All lookups rest on one shared invariant: the key list
 * stays sorted by time. SetKeys sorts the whole list, while AddKey and MoveKey insert at the
 * sorted place. Evaluate maps an out-of-range time through WrapTime, finds the two keys around it
 * by binary search and hands them to EvaluateSegment. Tangents are stored in the keys, so adding,
 * moving or removing a key leaves its neighbours' tangents as they were until SmoothTangents is
 * called on them.
 */
#include "engine/math/AnimationCurve.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <utility>

#include "engine/math/Mathf.h"

namespace Engine {

namespace {

bool EarlierKey(const Keyframe& a, const Keyframe& b) {
    return a.time < b.time;
}

float Slope(const Keyframe& from, const Keyframe& to) {
    float dt = to.time - from.time;
    return dt != 0.0f ? (to.value - from.value) / dt : 0.0f;
}

float EvaluateSegment(const Keyframe& k0, const Keyframe& k1, float time) {
    float dt = k1.time - k0.time;
    // Guards the division below: SetKeys accepts keys that share a time, so a segment can have no
    // length.
    if (dt <= 0.0f) return k1.value;
    // Must come before the polynomial: at s = 0 the weight h10 is 0, and 0 times infinity is NaN.
    if (std::isinf(k0.outTangent) || std::isinf(k1.inTangent)) return k0.value;
    float s = (time - k0.time) / dt;
    float s2 = s * s;
    float s3 = s2 * s;
    float h00 = 2.0f * s3 - 3.0f * s2 + 1.0f;
    float h10 = s3 - 2.0f * s2 + s;
    float h01 = -2.0f * s3 + 3.0f * s2;
    float h11 = s3 - s2;
    return h00 * k0.value + h10 * dt * k0.outTangent + h01 * k1.value + h11 * dt * k1.inTangent;
}

}  // namespace

AnimationCurve::AnimationCurve(std::initializer_list<Keyframe> keys)
    : AnimationCurve(std::vector<Keyframe>(keys)) {}

AnimationCurve::AnimationCurve(std::vector<Keyframe> keys) {
    SetKeys(std::move(keys));
}

AnimationCurve AnimationCurve::Linear(float timeStart, float valueStart, float timeEnd, float valueEnd) {
    Keyframe start(timeStart, valueStart), end(timeEnd, valueEnd);
    float slope = Slope(start, end);
    // With both tangents equal to the slope, the cubic collapses to a straight line. From (2, 10)
    // to (4, 0) the slope is -5, and halfway the two tangent terms cancel, leaving 5.
    start.inTangent = start.outTangent = slope;
    end.inTangent = end.outTangent = slope;
    return AnimationCurve{start, end};
}

AnimationCurve AnimationCurve::Constant(float timeStart, float timeEnd, float value) {
    // Flat tangents and equal values give a constant, because h00 + h01 is 1 for any s.
    return AnimationCurve{Keyframe(timeStart, value), Keyframe(timeEnd, value)};
}

AnimationCurve AnimationCurve::EaseInOut(float timeStart, float valueStart, float timeEnd, float valueEnd) {
    return AnimationCurve{Keyframe(timeStart, valueStart), Keyframe(timeEnd, valueEnd)};
}

float AnimationCurve::Evaluate(float time) const {
    if (_keys.empty()) return 0.0f;
    if (_keys.size() == 1) return _keys.front().value;
    const Keyframe& first = _keys.front();
    const Keyframe& last = _keys.back();
    // WrapTime rewrites time only when it returns true; the wrapped time then goes on to the
    // segment search below.
    if (time < first.time && !WrapTime(time, _preWrapMode)) return first.value;
    if (time > last.time && !WrapTime(time, _postWrapMode)) return last.value;
    if (time >= last.time) return last.value;  // also ends a step segment on the last key
    // The segment [k0, k1] with k0.time <= time < k1.time.
    auto upper = std::upper_bound(_keys.begin(), _keys.end(), time,
                                  [](float t, const Keyframe& key) { return t < key.time; });
    // Comparisons with NaN are false, so NaN slips through the range checks and the search returns
    // end, which must not be dereferenced.
    if (upper == _keys.end()) return last.value;  // NaN time
    // Keeps upper - 1 valid should a wrapped time land below the first key.
    if (upper == _keys.begin()) ++upper;
    return EvaluateSegment(*(upper - 1), *upper, time);
}

bool AnimationCurve::WrapTime(float& time, WrapMode mode) const {
    float start = _keys.front().time;
    float length = _keys.back().time - start;
    if (length <= 0.0f) return false;
    switch (mode) {
        case WrapMode::Loop:
            // Measured from the first key, not from zero: with keys over [1, 3], time 3.5 is 2.5
            // past the start, repeats to 0.5 and becomes 1.5.
            time = start + Mathf::Repeat(time - start, length);
            return true;
        case WrapMode::PingPong:
            time = start + Mathf::PingPong(time - start, length);
            return true;
        default:
            return false;
    }
}

void AnimationCurve::SetKeys(std::vector<Keyframe> keys) {
    _keys = std::move(keys);
    // Stable, so keys with equal times keep the order given. Evaluate at such a time starts from
    // the last of them, which makes the pair a jump.
    std::stable_sort(_keys.begin(), _keys.end(), EarlierKey);
}

const Keyframe& AnimationCurve::operator[](int index) const {
    CheckIndex(index);
    return _keys[static_cast<std::size_t>(index)];
}

int AnimationCurve::AddKey(Keyframe key) {
    auto at = std::lower_bound(_keys.begin(), _keys.end(), key, EarlierKey);
    // lower_bound finds the first key that is not earlier, so this is the only one that needs
    // checking for an equal time.
    if (at != _keys.end() && at->time == key.time) return -1;
    // Taken before the insert, which can invalidate the iterator.
    auto index = at - _keys.begin();
    _keys.insert(at, key);
    return static_cast<int>(index);
}

int AnimationCurve::AddKey(float time, float value) {
    int index = AddKey(Keyframe(time, value));
    // The key must already be in the list for its neighbours to be found, and the -1 of a refused
    // key would make SmoothTangents throw.
    if (index >= 0) SmoothTangents(index, 0.0f);
    return index;
}

int AnimationCurve::MoveKey(int index, Keyframe key) {
    CheckIndex(index);
    auto position = static_cast<std::size_t>(index);
    // Runs before the erase, while the old time can still be read from the list.
    for (std::size_t i = 0; i < _keys.size(); ++i)
        if (i != position && _keys[i].time == key.time) key.time = _keys[position].time;
    _keys.erase(_keys.begin() + index);
    // Searched after the erase, so the result is the final index: moving the first of times 0, 1,
    // 1.5, 2 to time 5 searches 1, 1.5, 2 and yields 3.
    auto at = std::upper_bound(_keys.begin(), _keys.end(), key, EarlierKey);
    auto newIndex = at - _keys.begin();
    _keys.insert(at, key);
    return static_cast<int>(newIndex);
}

void AnimationCurve::RemoveKey(int index) {
    CheckIndex(index);
    _keys.erase(_keys.begin() + index);
}

void AnimationCurve::SmoothTangents(int index, float weight) {
    CheckIndex(index);
    auto i = static_cast<std::size_t>(index);
    bool hasPrevious = i > 0;
    bool hasNext = i + 1 < _keys.size();
    float tangent = 0.0f;
    if (hasPrevious && hasNext) {
        float incoming = Slope(_keys[i - 1], _keys[i]);
        float outgoing = Slope(_keys[i], _keys[i + 1]);
        // The two factors sum to 2, hence the half. Slopes 2 and 0.5 with weight 0.5 give 0.5 *
        // (1.5 * 2 + 0.5 * 0.5) = 1.625. The weight is not clamped, so values beyond -1 and 1
        // extrapolate.
        tangent = 0.5f * ((1.0f + weight) * incoming + (1.0f - weight) * outgoing);
    } else if (hasPrevious) {
        tangent = Slope(_keys[i - 1], _keys[i]);
    } else if (hasNext) {
        tangent = Slope(_keys[i], _keys[i + 1]);
    }
    _keys[i].inTangent = _keys[i].outTangent = tangent;
}

void AnimationCurve::CheckIndex(int index) const {
    if (index < 0 || index >= Length()) throw std::out_of_range("AnimationCurve key index out of range");
}

}  // namespace Engine
