#include "engine/core/Application.h"

#include <gtest/gtest.h>

namespace Engine {
namespace {

// The build's own setting is the start value; a test may pretend the other kind, and Reset goes back.
TEST(Application, TheDevelopmentFlagFollowsTheBuildUntilATestChangesIt) {
    Application::Reset();
    EXPECT_EQ(Application::IsDevelopmentBuild(), Application::IsBuiltAsDevelopmentBuild());
#ifdef JOLVO_TEST_DEVELOPMENT_BUILD
    EXPECT_EQ(Application::IsBuiltAsDevelopmentBuild(), JOLVO_TEST_DEVELOPMENT_BUILD != 0);
#endif
    Application::SetDevelopmentBuild(!Application::IsBuiltAsDevelopmentBuild());
    EXPECT_NE(Application::IsDevelopmentBuild(), Application::IsBuiltAsDevelopmentBuild());
    EXPECT_STREQ(Application::BuildKindName(),
                 Application::IsDevelopmentBuild() ? "development build" : "release build");
    Application::Reset();
    EXPECT_EQ(Application::IsDevelopmentBuild(), Application::IsBuiltAsDevelopmentBuild());
    EXPECT_FALSE(Application::EngineVersion().empty());
}

}  // namespace
}  // namespace Engine
