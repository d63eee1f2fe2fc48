/*
 * Keeps six descriptive values on a template object, each behind a getter and a setter that store
 * and return it unchanged.
 */
#pragma once
// The data card on a segment template: the same six properties as the segment
// record that describes it. No game code reads them.
#include "core/flow/SegmentEntrance.h"
#include "core/flow/SegmentType.h"
#include "engine/scene/Behaviour.h"

class SegmentLevel : public Engine::Behaviour {
public:
    ::SegmentType SegmentType() const { return _segmentType; }
    // The leading :: is needed: inside the class plain SegmentType means the getter, not the enum.
    void SetSegmentType(::SegmentType v) { _segmentType = v; }
    int LenghtSegment() const { return _lenghtSegment; }
    void SetLenghtSegment(int v) { _lenghtSegment = v; }
    int AssHealthSegment() const { return _assHealthSegment; }
    void SetAssHealthSegment(int v) { _assHealthSegment = v; }
    SegmentEntrance StartEntrance() const { return _startEntrance; }
    void SetStartEntrance(SegmentEntrance v) { _startEntrance = v; }
    SegmentEntrance EndEntrance() const { return _endEntrance; }
    void SetEndEntrance(SegmentEntrance v) { _endEntrance = v; }
    bool IsAfterSegmentConnect() const { return _isAfterSegmentConnect; }
    void SetIsAfterSegmentConnect(bool v) { _isAfterSegmentConnect = v; }

private:
    ::SegmentType _segmentType = ::SegmentType::Start;
    // Counted in floor units, as in the segment record; setting it does not resize the template.
    int _lenghtSegment = 0;
    int _assHealthSegment = 0;
    SegmentEntrance _startEntrance = SegmentEntrance::None;
    SegmentEntrance _endEntrance = SegmentEntrance::None;
    // True by default, as in the record, so an untouched card says that a connector follows.
    bool _isAfterSegmentConnect = true;
};
