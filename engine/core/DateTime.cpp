/*
 * Stores a moment as a count of ticks since 0001-01-01, ten million to the second, and converts it
 * to and from calendar fields, Unix seconds and text. DaysFromCivil turns a date into days and
 * Civil goes the other way; the two must agree on the leap-year rule. ToString and ParseExact both
 * walk a format string one run of equal letters at a time, the run's length choosing the field's
 * width.
 */
#include "engine/core/DateTime.h"

#include <cctype>
#include <cmath>

namespace Engine {
namespace {
// Days from 0001-01-01 to y-m-d (proleptic Gregorian).
int64_t DaysFromCivil(int y, int m, int d) {
    static const int before[] = {0, 31, 59, 90, 120, 151, 181, 212, 243, 273, 304, 334};
    int64_t yy = y - 1;
    // Counts the full years before y, with one leap day per 4 years, none per 100, one per 400.
    // For 1970-01-01 yy is 1969: 718685 + 492 - 19 + 4 = 719162 days.
    int64_t days = yy * 365 + yy / 4 - yy / 100 + yy / 400 + before[m - 1] + (d - 1);
    // The month table is for a common year, so the current year's leap day is added only from
    // March on.
    if (m > 2 && DateTime::IsLeapYear(y)) days += 1;
    return days;
}
// The 719162 days from 0001-01-01 to 1970-01-01, times 864000000000 ticks a day.
constexpr int64_t UNIX_EPOCH_TICKS = 621355968000000000LL;

// Returns at least 1 for a valid i, which is what keeps the format loops moving forward.
int CountRun(std::string_view f, size_t i) {
    size_t j = i;
    while (j < f.size() && f[j] == f[i]) ++j;
    return int(j - i);
}
// The width is a minimum: 7 at width 2 gives "07", while 2026 at width 3 stays "2026".
void Pad(std::string& out, int value, int width) {
    std::string s = std::to_string(value);
    while (int(s.size()) < width) s.insert(s.begin(), '0');
    out += s;
}
}  // namespace

bool DateTime::IsLeapYear(int y) {
    return (y % 4 == 0 && y % 100 != 0) || y % 400 == 0;
}
int DateTime::DaysInMonth(int y, int m) {
    static const int days[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    // A bad month has 0 days, so no day can be valid in it, and the table is not read out of
    // bounds.
    if (m < 1 || m > 12) return 0;
    return m == 2 && IsLeapYear(y) ? 29 : days[m - 1];
}
bool DateTime::IsValidDate(int y, int m, int d) {
    return y >= 1 && y <= 9999 && m >= 1 && m <= 12 && d >= 1 && d <= DaysInMonth(y, m);
}

DateTime::DateTime(int year, int month, int day, int hour, int minute, int second, int millisecond,
                   DateTimeKind kind)
    : _kind(kind) {
    // An invalid date becomes 0001-01-01 and the time of day is still added to it. Time fields are
    // not range-checked but carry over: hour 25 on 1 January is 01:00 on 2 January.
    if (!IsValidDate(year, month, day)) year = 1, month = 1, day = 1;
    _ticks = DaysFromCivil(year, month, day) * TICKS_PER_DAY +
             ((int64_t(hour) * 60 + minute) * 60 + second) * TICKS_PER_SECOND + int64_t(millisecond) * 10'000;
}

DateTime DateTime::FromUnixSeconds(double seconds, DateTimeKind kind) {
    return DateTime(UNIX_EPOCH_TICKS + int64_t(std::llround(seconds * 1e7)), kind);
}
double DateTime::ToUnixSeconds() const {
    return double(_ticks - UNIX_EPOCH_TICKS) / TICKS_PER_SECOND;
}

// Peels off whole cycles of 400, 100, 4 and 1 years, then walks the months of the year that is
// left.
void DateTime::Civil(int& y, int& m, int& d) const {
    int64_t days = _ticks / TICKS_PER_DAY;
    int64_t n400 = days / 146097;
    days %= 146097;
    int64_t n100 = days / 36524;
    // A 400-year cycle is one day longer than four centuries, so its last day would count as a
    // fifth century. For 2000-12-31 the remainder 146096 gives 4, held at 3; the year step below
    // gives 4 and is held at 3 too, leaving year 2000 and day index 365, which is 31 December.
    if (n100 == 4) n100 = 3;
    days -= n100 * 36524;
    int64_t n4 = days / 1461;
    days %= 1461;
    int64_t n1 = days / 365;
    if (n1 == 4) n1 = 3;
    days -= n1 * 365;
    y = int(n400 * 400 + n100 * 100 + n4 * 4 + n1 + 1);
    m = 1;
    while (days >= DaysInMonth(y, m)) days -= DaysInMonth(y, m++);
    d = int(days) + 1;
}
int DateTime::Year() const {
    int y, m, d;
    Civil(y, m, d);
    return y;
}
int DateTime::Month() const {
    int y, m, d;
    Civil(y, m, d);
    return m;
}
int DateTime::Day() const {
    int y, m, d;
    Civil(y, m, d);
    return d;
}

std::string DateTime::ToString(std::string_view f) const {
    int y, mo, d;
    Civil(y, mo, d);
    std::string out;
    for (size_t i = 0; i < f.size();) {
        char c = f[i];
        int n = CountRun(f, i);
        switch (c) {
            case 'y':
                // One or two letters give the last two digits, so 2026 becomes "26"; longer runs
                // give the full year, padded to the run's length.
                Pad(out, n <= 2 ? y % 100 : y, n <= 2 ? 2 : n);
                break;
            case 'M':
                Pad(out, mo, n >= 2 ? 2 : 1);
                break;
            case 'd':
                Pad(out, d, n >= 2 ? 2 : 1);
                break;
            case 'H':
                Pad(out, Hour(), n >= 2 ? 2 : 1);
                break;
            case 'h':
                // Hours 0 and 12 both show as 12, and 13 shows as 1.
                Pad(out, Hour() % 12 == 0 ? 12 : Hour() % 12, n >= 2 ? 2 : 1);
                break;
            case 'm':
                Pad(out, Minute(), n >= 2 ? 2 : 1);
                break;
            case 's':
                Pad(out, Second(), n >= 2 ? 2 : 1);
                break;
            case 'f': {
                int frac = int(_ticks % TICKS_PER_SECOND);
                int digits = n > 7 ? 7 : n;
                // Drops digits without rounding: 1234567 ticks under "fff" become 123. Padding
                // restores leading zeros, so 500000 ticks give "050".
                for (int k = 7; k > digits; --k) frac /= 10;
                Pad(out, frac, digits);
                break;
            }
            case 't':
                out += Hour() < 12 ? (n >= 2 ? "AM" : "A") : (n >= 2 ? "PM" : "P");
                break;
            case '\\':
                if (i + 1 < f.size()) out += f[i + 1];
                // Skips the backslash and the character it escapes, whatever the run length; a
                // backslash at the very end adds nothing.
                i += 2;
                continue;
            case '\'':
            case '"': {
                size_t j = f.find(c, i + 1);
                // An unclosed quote takes the rest of the format, and i then passes the end and
                // stops the loop.
                if (j == std::string_view::npos) j = f.size();
                out += f.substr(i + 1, j - i - 1);
                i = j + 1;
                continue;
            }
            default:
                out.append(size_t(n), c);
                break;
        }
        i += size_t(n);
    }
    return out;
}

std::optional<DateTime> DateTime::ParseExact(std::string_view text, std::string_view f, DateTimeKind kind) {
    // Fields the format does not mention keep these values, so a time-only format gives a moment
    // on 0001-01-01.
    int y = 1, mo = 1, d = 1, h = 0, mi = 0, s = 0;
    int64_t fracTicks = 0;
    size_t p = 0;
    // Takes digits greedily up to maxDigits and fails below minDigits: "M" reads both digits of
    // "12" and also accepts "7", while "MM" needs exactly two.
    auto number = [&](int minDigits, int maxDigits, int& value) {
        int count = 0;
        value = 0;
        while (p < text.size() && count < maxDigits && std::isdigit(static_cast<unsigned char>(text[p]))) {
            value = value * 10 + (text[p] - '0');
            ++p;
            ++count;
        }
        return count >= minDigits;
    };
    for (size_t i = 0; i < f.size();) {
        char c = f[i];
        int n = CountRun(f, i);
        bool ok = true;
        switch (c) {
            case 'y':
                ok = n <= 2 ? number(2, 2, y) : number(n, n, y);
                // Two-digit years fall in 2000 to 2099, so "26" is 2026.
                if (n <= 2) y += 2000;
                break;
            case 'M':
                ok = number(n >= 2 ? 2 : 1, 2, mo);
                break;
            case 'd':
                ok = number(n >= 2 ? 2 : 1, 2, d);
                break;
            case 'H':
            case 'h':
                ok = number(n >= 2 ? 2 : 1, 2, h);
                break;
            case 'm':
                ok = number(n >= 2 ? 2 : 1, 2, mi);
                break;
            case 's':
                ok = number(n >= 2 ? 2 : 1, 2, s);
                break;
            case 'f': {
                int v = 0;
                ok = number(n, n, v);
                int64_t t = v;
                // Scales the digits to ticks: "123" under "fff" becomes 1230000.
                for (int k = n; k < 7; ++k) t *= 10;
                fracTicks = t;
                break;
            }
            default:
                for (int k = 0; k < n; ++k) {
                    if (p >= text.size() || text[p] != c) return std::nullopt;
                    ++p;
                }
                break;
        }
        if (!ok) return std::nullopt;
        i += size_t(n);
    }
    // Leftover text fails the parse. The date has to be checked here, because the constructor
    // would quietly turn a bad one into 0001-01-01.
    if (p != text.size() || !IsValidDate(y, mo, d) || h > 23 || mi > 59 || s > 59) return std::nullopt;
    DateTime dt(y, mo, d, h, mi, s, 0, kind);
    // The constructor takes whole milliseconds, so the fraction is added as ticks to keep all
    // seven digits.
    return DateTime(dt.Ticks() + fracTicks, kind);
}

}  // namespace Engine
