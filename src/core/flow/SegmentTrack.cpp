/*
 * Places segments one after another by handing out the running end and then moving it on by the
 * segment's length.
 */
#include "core/flow/SegmentTrack.h"

SegmentTrack::Placement SegmentTrack::Lay(SegmentType type, int length) {
    Placement placed = Place(length, _isUp && type != SegmentType::Down);
    // Changed only after placing, so an Up segment laid from the ground stands on the ground
    // itself.
    if (type == SegmentType::Up) _isUp = true;
    if (type == SegmentType::Down) _isUp = false;
    return placed;
}

SegmentTrack::Placement SegmentTrack::LayOnFloor(int length, bool isUp) {
    _isUp = isUp;
    return Place(length, isUp);
}

SegmentTrack::Placement SegmentTrack::Place(int length, bool raised) {
    Placement placed{_sumPosition, raised};
    if (raised) placed.position += Engine::Vector3(0.0f, _heightOffset, 0.0f);
    _sumPosition += _offsetFloor * float(length);
    // The first segment adds one extra floor unit. With a unit of 10 and lengths 3 and 2, the
    // segments stand at 0 and 40 and the end is 60; FinishPosition takes one unit off, giving 50
    // plus the finish offset.
    if (_laid == 0) _sumPosition += _offsetFloor;
    ++_laid;
    return placed;
}

Engine::Vector3 SegmentTrack::FinishPosition(Engine::Vector3 offsetFinish) const {
    return _laid > 0 ? _sumPosition + offsetFinish - _offsetFloor : offsetFinish;
}
