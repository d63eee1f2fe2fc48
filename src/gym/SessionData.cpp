/*
 * Brings a stored time to UTC and registers the record that holds it.
 */
#include "gym/SessionData.h"

#include "engine/core/Clock.h"
#include "engine/storage/RecordType.h"

Engine::DateTime SessionData::ToUtc(Engine::DateTime time) {
    const Engine::DateTime guess(time.Ticks(), Engine::DateTimeKind::Utc);
    if (time.Kind() != Engine::DateTimeKind::Local) return guess;
    // The offset is looked up with the local ticks taken as UTC; at +7200 seconds, 12:00 local
    // becomes 10:00 UTC.
    const int offset = Engine::Clock::Source()->LocalOffsetSeconds(guess);
    return Engine::DateTime(guess.AddSeconds(-offset).Ticks(), Engine::DateTimeKind::Utc);
}

void SessionData::Register() {
    Engine::RecordType<SessionData>::Register("Jolvo.SessionData",
                                              {Engine::Field("TimeEnd", &SessionData::TimeEnd)});
}
