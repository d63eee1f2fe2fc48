#pragma once
// A calendar date and time counted in ticks of 100 ns since 0001-01-01 00:00,
// with a kind (local or UTC) and custom formats ("dd.MM.yyyy.HH.mm").
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace Engine {

enum class DateTimeKind { Unspecified = 0, Utc = 1, Local = 2 };

class DateTime {
public:
    static constexpr int64_t TICKS_PER_SECOND = 10'000'000;
    static constexpr int64_t TICKS_PER_DAY = TICKS_PER_SECOND * 86400;

    DateTime() = default;
    explicit DateTime(int64_t ticks, DateTimeKind kind = DateTimeKind::Unspecified)
        : _ticks(ticks), _kind(kind) {}
    DateTime(int year, int month, int day, int hour = 0, int minute = 0, int second = 0, int millisecond = 0,
             DateTimeKind kind = DateTimeKind::Unspecified);

    static bool IsValidDate(int year, int month, int day);
    static int DaysInMonth(int year, int month);
    static bool IsLeapYear(int year);
    static DateTime MinValue() { return DateTime(0); }
    // Seconds since 1970-01-01 to a date of the given kind.
    static DateTime FromUnixSeconds(double seconds, DateTimeKind kind = DateTimeKind::Utc);

    int64_t Ticks() const { return _ticks; }
    DateTimeKind Kind() const { return _kind; }
    int Year() const;
    int Month() const;
    int Day() const;
    int Hour() const { return int((_ticks / (TICKS_PER_SECOND * 3600)) % 24); }
    int Minute() const { return int((_ticks / (TICKS_PER_SECOND * 60)) % 60); }
    int Second() const { return int((_ticks / TICKS_PER_SECOND) % 60); }
    int Millisecond() const { return int((_ticks / 10'000) % 1000); }
    int DayOfWeek() const { return int((_ticks / TICKS_PER_DAY + 1) % 7); }  // 0 = Sunday
    DateTime Date() const { return DateTime(_ticks - _ticks % TICKS_PER_DAY, _kind); }
    double ToUnixSeconds() const;

    DateTime AddSeconds(double seconds) const {
        return DateTime(_ticks + int64_t(seconds * TICKS_PER_SECOND), _kind);
    }
    DateTime AddMinutes(double m) const { return AddSeconds(m * 60.0); }
    DateTime AddHours(double h) const { return AddSeconds(h * 3600.0); }
    DateTime AddDays(double d) const { return AddSeconds(d * 86400.0); }
    // Seconds from other to this (positive when this is later).
    double SecondsSince(const DateTime& other) const {
        return double(_ticks - other._ticks) / TICKS_PER_SECOND;
    }

    // Custom format: yyyy yy MM M dd d HH H hh h mm m ss s fff ff f tt, '\' escapes, 'x' quotes; other
    // characters literal.
    std::string ToString(std::string_view format = "dd.MM.yyyy HH:mm:ss") const;
    // Exact parse of the same tokens; nothing when the text does not match or names no valid date.
    static std::optional<DateTime> ParseExact(std::string_view text, std::string_view format,
                                              DateTimeKind kind = DateTimeKind::Unspecified);

    auto operator<=>(const DateTime& o) const { return _ticks <=> o._ticks; }
    bool operator==(const DateTime& o) const { return _ticks == o._ticks; }

private:
    void Civil(int& y, int& m, int& d) const;
    int64_t _ticks = 0;
    DateTimeKind _kind = DateTimeKind::Unspecified;
};

}  // namespace Engine
