/*
 * Checks calendar arithmetic, formatting and exact parsing on fixed dates, then Clock running on a
 * manual source. That source is static state, so the last test sets it to null before it ends.
 */
#include "engine/core/DateTime.h"

#include <gtest/gtest.h>

#include "engine/core/Clock.h"

using Engine::DateTime;

TEST(DateTime, FormatsAndParsesTheSavedDateFormat) {
    DateTime d(2024, 2, 29, 7, 5, 9);
    EXPECT_EQ(d.ToString("dd.MM.yyyy.HH.mm"), "29.02.2024.07.05");
    auto back = DateTime::ParseExact("29.02.2024.07.05", "dd.MM.yyyy.HH.mm");
    ASSERT_TRUE(back.has_value());
    EXPECT_EQ(back->Year(), 2024);
    EXPECT_EQ(back->Month(), 2);
    EXPECT_EQ(back->Day(), 29);
    EXPECT_EQ(back->Hour(), 7);
    EXPECT_EQ(back->Minute(), 5);
}

TEST(DateTime, RejectsMalformedOrImpossibleDates) {
    // Here 29 February fails because 2023 is no leap year, and hour 24 fails because hours end at
    // 23.
    for (const char* text : {"", "29.02.2023.07.05", "1.02.2024.07.05x", "32.01.2024.00.00",
                             "01.13.2024.00.00", "01.01.2024.24.00", "aa.bb.cccc.dd.ee"})
        EXPECT_FALSE(DateTime::ParseExact(text, "dd.MM.yyyy.HH.mm").has_value()) << text;
}

TEST(DateTime, DifferencesAndUnixSeconds) {
    DateTime a(2026, 12, 31, 23, 0, 0);
    // 25 hours from 23:00 on 31 December cross two midnights and land on 00:00, 2 January 2027; 25
    // * 3600 gives the 90000 seconds below.
    DateTime b = a.AddHours(25);
    EXPECT_EQ(b.Year(), 2027);
    EXPECT_EQ(b.Day(), 2);
    EXPECT_DOUBLE_EQ(b.SecondsSince(a), 90000.0);
    EXPECT_DOUBLE_EQ(DateTime(1970, 1, 1).ToUnixSeconds(), 0.0);
    EXPECT_EQ(DateTime::FromUnixSeconds(86400.0).Day(), 2);
}

TEST(Clock, ManualSourceGivesLocalWithOffset) {
    auto clock = std::make_shared<Engine::ManualClock>(
        DateTime(2026, 5, 1, 10, 0, 0, 0, Engine::DateTimeKind::Utc), 3 * 3600);
    Engine::Clock::SetSource(clock);
    EXPECT_EQ(Engine::Clock::UtcNow().Hour(), 10);
    EXPECT_EQ(Engine::Clock::Now().Hour(), 13);
    // 90 seconds move local time from 13:00:00 to 13:01:30, hence minute 1.
    clock->Advance(90);
    EXPECT_EQ(Engine::Clock::Now().Minute(), 1);
    EXPECT_DOUBLE_EQ(Engine::Clock::Monotonic(), 90.0);
    Engine::Clock::SetSource(nullptr);
}
