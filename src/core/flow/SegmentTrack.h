#pragma once
// The running end of a level's track, laid by the constructor rule: the first
// segment at the origin, every later one a floor unit past the lengths before
// it, and the finish the finish offset past the last (at the finish offset
// when nothing was laid). A segment on the upper floor is raised by the height
// offset. The floor follows the segments: an Up segment takes the track up
// after it, a Down segment is laid on the ground (it is the ramp down) and
// leaves the track there; a rebuilt segment stands on the floor its record gives.
// Hand-made levels and the level controller lay their segments through this
// one class.
#include "core/flow/SegmentType.h"
#include "engine/math/Vector3.h"

class SegmentTrack {
public:
    SegmentTrack(Engine::Vector3 offsetFloor, float heightOffset, bool startsUp = false)
        : _offsetFloor(offsetFloor), _heightOffset(heightOffset), _isUp(startsUp) {}

    struct Placement {
        Engine::Vector3 position;
        bool isUp = false;  // laid on the upper floor (raised)
    };

    // Where the next segment of `type` and `length` floor units stands; the track advances past it.
    Placement Lay(SegmentType type, int length);
    // The same on the floor a record gives (raised when `isUp`).
    Placement LayOnFloor(int length, bool isUp);

    Engine::Vector3 FinishPosition(Engine::Vector3 offsetFinish) const;
    Engine::Vector3 SumPosition() const { return _sumPosition; }
    bool IsUp() const { return _isUp; }
    int Laid() const { return _laid; }

private:
    Placement Place(int length, bool raised);

    Engine::Vector3 _offsetFloor;
    float _heightOffset;
    bool _isUp;
    Engine::Vector3 _sumPosition = Engine::Vector3::Zero();
    int _laid = 0;
};
