#pragma once
// The moment the player last left or closed the gym, saved as the file
// "DataSsessionEnd". Written in UTC, so a change of time zone moves nothing;
// a file that holds a local time (kind Local) is read as that local time.
// Register() adds the record to the save-file format.
#include "engine/core/DateTime.h"

struct SessionData {
    Engine::DateTime TimeEnd;

    // TimeEnd in UTC.
    Engine::DateTime TimeEndUtc() const { return ToUtc(TimeEnd); }
    // A time of kind Local converted with the clock's offset; any other kind taken as UTC.
    static Engine::DateTime ToUtc(Engine::DateTime time);

    static void Register();
    friend bool operator==(const SessionData&, const SessionData&) = default;
};
