/*
 * Plays two real patterns around a None and checks that journal and trace both skip it.
 */
#include "engine/device/Haptics.h"

#include <gtest/gtest.h>

#include "engine/testing/FrameDriver.h"

TEST(Haptics, RecordsPatternsAndTracesThem) {
    Engine::Testing::FrameDriver driver;
    // The journal outlives a single test, so it is emptied before the exact comparison of its
    // contents below.
    Engine::Haptics::Clear();
    Engine::Haptics::Play(Engine::HapticTypes::LightImpact);
    Engine::Haptics::Play(Engine::HapticTypes::None);
    Engine::Haptics::Play(Engine::HapticTypes::Failure);
    EXPECT_EQ(Engine::Haptics::Played(), (std::vector<Engine::HapticTypes>{Engine::HapticTypes::LightImpact,
                                                                           Engine::HapticTypes::Failure}));
    auto lines = driver.TraceOf("haptic");
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[1]["pattern"], "Failure");
}
