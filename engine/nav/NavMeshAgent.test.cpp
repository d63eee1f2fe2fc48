/*
 * Drives agents frame by frame around a wall, and checks path planning and content loading
 * directly on NavArea. The agent tests share a fixture that installs a default area before each
 * test and clears it afterwards, so agents need no area of their own. The NavArea tests build
 * their floors in code or write JSON files to a temporary directory, and compare exact error
 * messages for the bad ones.
 */
#include "engine/nav/NavMeshAgent.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "engine/core/Application.h"
#include "engine/core/Time.h"
#include "engine/nav/NavMesh.h"
#include "engine/scene/GameObject.h"
#include "engine/testing/EngineTest.h"

namespace Engine {
namespace {

// A 20 x 20 floor with a wall (x from -1 to 1, z from -5 to 5) in the middle:
// the way from (-5, 0) to (5, 0) goes around one of its ends.
std::shared_ptr<const NavArea> FloorWithWall() {
    // The arguments are the floor height, the walkable polygons and the obstacles, with points
    // given as x, z pairs.
    return std::make_shared<const NavArea>(
        0.0f, std::vector<NavArea::Polygon>{{{-10, -10}, {10, -10}, {10, 10}, {-10, 10}}},
        std::vector<NavArea::Polygon>{{{-1, -5}, {1, -5}, {1, 5}, {-1, 5}}});
}

class NavMeshAgentTest : public Testing::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        NavMesh::SetArea(FloorWithWall());
    }
    void TearDown() override {
        // The default area is static, so without this it would carry over into later tests.
        NavMesh::Reset();
        EngineTest::TearDown();
    }
    NavMeshAgent& MakeAgent(Vector3 at) {
        auto* go = GameObject::Create("Guest");
        go->GetTransform().SetPosition(at);
        return go->AddComponent<NavMeshAgent>();
    }
    // As the game tests arrival.
    static bool Reached(const NavMeshAgent& a) {
        // Both checks matter: just after SetDestination the velocity can still be zero with the
        // whole path ahead, and only the distance then shows that the agent has not arrived.
        if (a.HasPath() && a.Velocity().SqrMagnitude() > 0.0f) return false;
        return a.RemainingDistance() <= a.StoppingDistance();
    }
};

TEST_F(NavMeshAgentTest, AgentWalksAroundAnObstacleToItsDestination) {
    NavMeshAgent& agent = MakeAgent({-5, 0, 0});
    agent.SetRadius(0.5f);
    ASSERT_TRUE(agent.SetDestination({5, 0, 0}));
    ASSERT_EQ(agent.PathStatus(), NavPathStatus::Complete);
    EXPECT_GE(agent.Path().Corners().size(), 4u);  // start, two corners of the wall, end
    float planned = agent.RemainingDistance();
    // Even hugging the wall with no radius, the way is about 6.4 + 2 + 6.4 = 14.8, so 12 is a
    // bound any valid detour exceeds.
    EXPECT_GT(planned, 10.0f + 2.0f);  // longer than the blocked straight line
    EXPECT_NEAR(planned, agent.Path().Length(), 1e-3f);

    auto area = NavMesh::Area();
    float topSpeed = 0.0f;
    // The checks sit inside the condition so that they cover positions along the way, not just the
    // final one.
    bool arrived = Driver().StepUntil(
        [&] {
            Vector3 p = agent.GetTransform().Position();
            EXPECT_TRUE(area->IsWalkable(p)) << p;
            // The comparisons are strict, so touching the wall's face is allowed and only being
            // inside it fails.
            EXPECT_FALSE(p.x > -1.0f && p.x < 1.0f && p.z > -5.0f && p.z < 5.0f) << p;
            topSpeed = Mathf::Max(topSpeed, agent.Velocity().Magnitude());
            return Reached(agent);
        },
        2000);
    EXPECT_TRUE(arrived);
    EXPECT_NEAR(Vector3::Distance(agent.GetTransform().Position(), {5, 0, 0}), 0.0f, 1e-4f);
    EXPECT_FLOAT_EQ(agent.RemainingDistance(), 0.0f);
    EXPECT_EQ(agent.Velocity(), Vector3::Zero());
    EXPECT_LE(topSpeed, agent.Speed() + 1e-4f);
    // The agent never exceeds its speed, so it cannot need less time than this; speeding up and
    // braking only add to it.
    EXPECT_GE(Engine::Time::GameTime(), planned / agent.Speed());
}

TEST_F(NavMeshAgentTest, AgentAcceleratesAndStopsAtItsStoppingDistance) {
    NavMeshAgent& agent = MakeAgent({-8, 0, -8});
    agent.SetSpeed(4.0f);
    agent.SetAcceleration(8.0f);
    agent.SetStoppingDistance(1.0f);
    ASSERT_TRUE(agent.SetDestination({-8, 0, 2}));
    // The agent is still at rest here, but 10 units remain against a stopping distance of 1.
    EXPECT_FALSE(Reached(agent));
    StepFrame(0.1f);
    // From rest, 8 x 0.1 gives 0.8, well below both the speed of 4 and the braking cap of sqrt(2 x
    // 8 x 9) = 12.
    EXPECT_NEAR(agent.Velocity().Magnitude(), 0.8f, 1e-4f);  // acceleration x delta
    EXPECT_GT(agent.Velocity().z, 0.0f);
    ASSERT_TRUE(Driver().StepUntil([&] { return Reached(agent); }, 1000, 0.05f));
    EXPECT_NEAR(agent.RemainingDistance(), 1.0f, 0.05f);
    // The path ends at z = 2, so stopping 1 short of it means z = 1.
    EXPECT_NEAR(agent.GetTransform().Position().z, 1.0f, 0.05f);
    EXPECT_NEAR(Vector3::Angle(agent.GetTransform().Forward(), Vector3::Forward()), 0.0f,
                0.5f);  // turned to walk
}

TEST_F(NavMeshAgentTest, StopInPlaceHaltsAndKeepsThePath) {
    NavMeshAgent& agent = MakeAgent({-8, 0, -8});
    ASSERT_TRUE(agent.SetDestination({8, 0, -8}));
    // At 3.5 units per second at most, one second covers only part of the 16 units, so the agent
    // is stopped in mid-walk.
    StepSeconds(1.0f);
    agent.SetIsStopped(true);
    Vector3 held = agent.GetTransform().Position();
    StepSeconds(1.0f);
    // Exact equality holds because a stopped Step returns before it touches the transform.
    EXPECT_EQ(agent.GetTransform().Position(), held);
    EXPECT_EQ(agent.Velocity(), Vector3::Zero());
    EXPECT_TRUE(agent.HasPath());
    agent.SetIsStopped(false);
    StepSeconds(1.0f);
    EXPECT_GT(agent.GetTransform().Position().x, held.x);

    // Stopping where it stands: the destination becomes its own position.
    ASSERT_TRUE(agent.SetDestination(agent.GetTransform().Position()));
    EXPECT_FLOAT_EQ(agent.RemainingDistance(), 0.0f);
    // Replanning does not clear the velocity left from walking; the next Step does, so a frame
    // must pass before Reached can be true.
    StepFrame();
    EXPECT_TRUE(Reached(agent));
}

TEST_F(NavMeshAgentTest, DisabledAgentNeitherPlansNorMoves) {
    NavMeshAgent& agent = MakeAgent({-8, 0, -8});
    ASSERT_TRUE(agent.SetDestination({8, 0, -8}));
    agent.SetEnabled(false);
    // The path is gone without a frame having run, because OnDisable resets it.
    EXPECT_FALSE(agent.HasPath());
    EXPECT_FALSE(agent.SetDestination({8, 0, 8}));
    Vector3 at = agent.GetTransform().Position();
    StepSeconds(0.5f);
    EXPECT_EQ(agent.GetTransform().Position(), at);
}

TEST_F(NavMeshAgentTest, NoWalkableAreaMeansNoPath) {
    // Removes the fixture's area, so Area() is null and SetDestination refuses before it plans.
    NavMesh::Reset();
    NavMeshAgent& agent = MakeAgent({0, 0, 0});
    EXPECT_FALSE(agent.SetDestination({1, 0, 1}));
    EXPECT_FALSE(agent.IsOnNavMesh());
}

TEST(NavAreaTest, PlansPaths) {
    // An L-shaped floor (concave) with two separate rooms.
    NavArea area(0.5f,
                 {{{0, 0}, {10, 0}, {10, 4}, {4, 4}, {4, 10}, {0, 10}}, {{20, 0}, {24, 0}, {24, 4}, {20, 4}}},
                 {});
    struct Case {
        const char* name;
        Vector3 from, to;
        NavPathStatus status;
        size_t minCorners, maxCorners;
    };
    // Two corners are just the start and the end, and three add one bend. The unreachable room has
    // wide bounds because the case is about the Partial status, not the exact route.
    const Case cases[] = {
        {"straight when clear", {1, 0, 1}, {9, 0, 2}, NavPathStatus::Complete, 2, 2},
        {"around the inner corner", {9, 0, 2}, {2, 0, 9}, NavPathStatus::Complete, 3, 3},
        {"other room is out of reach", {1, 0, 1}, {22, 0, 2}, NavPathStatus::Partial, 1, 8},
        {"off the floor goes to the nearest point", {2, 0, 2}, {7, 0, 8}, NavPathStatus::Complete, 2, 3},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        NavPath path = area.CalculatePath(c.from, c.to, 0.25f);
        EXPECT_EQ(path.Status(), c.status);
        EXPECT_GE(path.Corners().size(), c.minCorners);
        EXPECT_LE(path.Corners().size(), c.maxCorners);
        // Starts at 1 to test each leg between neighbouring corners. The inputs have y = 0, so a
        // height of 0.5 shows that the corners were put on the floor.
        for (size_t i = 1; i < path.Corners().size(); ++i) {
            EXPECT_TRUE(area.IsClearLine(path.Corners()[i - 1], path.Corners()[i]));
            EXPECT_FLOAT_EQ(path.Corners()[i].y, 0.5f);
        }
    }
    // The inner corner (4, 4) is passed at the radius.
    NavPath around = area.CalculatePath({9, 0, 2}, {2, 0, 9}, 0.25f);
    ASSERT_EQ(around.Corners().size(), 3u);
    // Keeping 0.25 away from both edges of a right-angled corner puts the bend on the diagonal,
    // 0.25 / cos 45 = about 0.354 from the corner itself.
    EXPECT_NEAR(Vector3::Distance(around.Corners()[1], {4, 0.5f, 4}), 0.25f / Mathf::Cos(45 * Mathf::Deg2Rad),
                0.05f);
    // The off-floor destination ends on the floor's edge next to it.
    NavPath edge = area.CalculatePath({2, 0, 2}, {7, 0, 8}, 0.25f);
    // The point (7, 8) lies 3 from the edge x = 4 and 4 from the edge z = 4, so the nearest floor
    // is on the upright arm of the L.
    EXPECT_TRUE(area.IsWalkable(edge.Corners().back()));
}

TEST(NavAreaTest, LoadsContentAndReportsBadFiles) {
    namespace fs = std::filesystem;
    fs::path dir = fs::temp_directory_path() / "jolvo_nav_test";
    fs::create_directories(dir / "nav");
    // The temporary stream closes at the end of the statement, so the text is on disk before
    // anything loads it.
    auto write = [&](const char* name, const char* text) { std::ofstream(dir / "nav" / name) << text; };
    write(
        "gym.json",
        R"({"floorHeight": 1, "walkable": [[[0,0],[5,0],[5,5],[0,5]]], "obstacles": [[[2,2],[3,2],[3,3]]]})");
    write("empty.json", R"({"walkable": []})");
    write("short.json", R"({"walkable": [[[0,0],[1,0]]]})");
    write("word.json", R"({"walkable": [[[0,0],[1,"x"],[1,1]]]})");
    write("broken.json", R"({"walkable": [[[0,0)");
    write("flat.json", R"({"walkable": [[[0,0],[1,1],[2,2]]]})");
    Application::SetContentPath(dir.string());

    std::string error;
    auto gym = NavArea::LoadContent("gym", error);
    ASSERT_TRUE(gym) << error;
    EXPECT_FLOAT_EQ(gym->FloorHeight(), 1.0f);
    EXPECT_EQ(gym->Obstacles().size(), 1u);
    // The point is inside the triangular obstacle, since its x is greater than its z. The next
    // check passes with y = 0 on a floor at height 1, so being off the floor's height does not
    // rule a point out.
    EXPECT_FALSE(gym->IsWalkable({2.8f, 0, 2.2f}));
    EXPECT_TRUE(gym->IsWalkable({1, 0, 1}));

    struct Bad {
        const char* name;
        const char* message;
    };
    // Each message names the file and, where it can, the index of the faulty polygon or point. The
    // points of "flat" lie on one line and enclose nothing, and "missing" has no file written for
    // it.
    const Bad bad[] = {
        {"empty", "nav/empty.json: \"walkable\" must be a non-empty list of polygons"},
        {"short", "nav/short.json: walkable[0] must be a list of at least 3 [x, z] points"},
        {"word", "nav/word.json: walkable[0][1] must be [x, z]"},
        {"broken", "nav/broken.json: not a JSON object"},
        {"flat", "nav/flat.json: walkable[0] has no area"},
        {"missing", "nav/missing.json: cannot be read"},
    };
    for (const auto& b : bad) {
        // Cleared so that a message left by the previous case cannot satisfy the comparison.
        error.clear();
        EXPECT_FALSE(NavArea::LoadContent(b.name, error)) << b.name;
        EXPECT_EQ(error, b.message);
    }
    EXPECT_FALSE(NavMesh::LoadArea("broken"));
    EXPECT_TRUE(NavMesh::LoadArea("gym"));
    EXPECT_TRUE(NavMesh::Area());
    // This test has no fixture to clean up after it, so it resets the shared state it changed
    // itself.
    NavMesh::Reset();
    Application::Reset();
    fs::remove_all(dir);
}

}  // namespace
}  // namespace Engine
