// The ways and jumps of the shipped track: each template hands the character
// its way, jump or sneak zone when the character enters it, the ramps join the
// ground to the upper floor, and every object the shipped segments place has
// a template.
#include "scenes/WayTemplates.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <set>
#include <string>

#include "core/flow/LevelController.h"
#include "core/flow/SegmentLevel.h"
#include "core/saves/SavesTestStore.h"
#include "core/settings/LevelSettings.h"
#include "core/ui/DataProvider.h"
#include "core/util/HealthSystem.h"
#include "engine/assets/Assets.h"
#include "engine/core/Application.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Physics.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Templates.h"
#include "engine/testing/LogCapture.h"
#include "runner/PlayerHandler.h"
#include "runner/obstacles/DroneObstacle.h"
#include "runner/obstacles/IJumping.h"
#include "scenes/GameLayers.h"
#include "scenes/LevelTemplates.h"
#include "scenes/Scenes.h"

namespace {

using Engine::GameObject;
using Engine::Vector3;

// Runs the templates against real content, as the drone's settings and the shipped levels are read
// from there. The template registry is global, so it is filled before a test and emptied after it.
class WayTemplatesTest : public Modules::Saves::SavesTestStore {
protected:
    void SetUp() override {
        SavesTestStore::SetUp();
        // The variable lets a build run the tests from another directory. Without it, "content" is
        // looked up relative to the working directory.
        const char* dir = std::getenv("JOLVO_CONTENT_DIR");
        Engine::Application::SetContentPath(dir ? dir : "content");
        // This state is static and would carry over from an earlier test in the same process.
        Jolvo::Scenes::LevelTemplates::ResetLoggedMissing();
        Jolvo::Scenes::RegisterTemplates();
    }
    void TearDown() override {
        // Cleared before the base class tears down, in the reverse order of SetUp.
        Engine::Templates::Clear();
        SavesTestStore::TearDown();
    }
};

// What the character heard from one entry.
struct Heard {
    // Tells which of the other members were filled: way for "move" and "jump way", jump and sneak
    // for their own events. An empty string means that the obstacle offered nothing.
    std::string event;  // "move", "jump way", "jump", "sneak" or ""
    std::shared_ptr<ObstaclePosition> way;
    JumpEventArgs jump;
    SneakEventArgs sneak;
};

// Goes through a table of template and health, with a new character and a new object for a row.
// The entry is made by calling the handler directly, so no physics step is needed and a row
// depends only on the template and the health.
TEST_F(WayTemplatesTest, EachWayHandsItsRecordToTheCharacterOnEntry) {
    // Away from the origin, so a way given in local instead of world coordinates fails. The beam's
    // points at 1 and 18 must arrive as 21 and 38.
    const Vector3 at(0.0f, 0.0f, 20.0f);
    struct Case {
        const char* address;
        float health;
        const char* event;
        // Rows without a way still have to fill this and use Beam, which is not checked for them.
        TypeObstaclePositiv type;  // of a way
        Vector3 start, end;        // of a way, from the template's root
        const char* target;        // a jump's destination
        JumpView view;
        bool solid;  // after the entry (a jump obstacle's IsJump false)
    };
    using T = TypeObstaclePositiv;
    const Vector3 o = Vector3::Zero();
    // Several obstacles appear on both sides of their limit. The beam and the trampoline are taken
    // at 39.9 and refused at exactly 40, so the limit itself is excluded. Pit and hole switch to
    // their other target at 5, and there the ledge offers no jump and stays solid.
    const Case cases[] = {
        {"Obstacles/Beam", 39.9f, "move", T::Beam, {0, 0, 1}, {0, 0, 18}, "", JumpView::Usual, false},
        {"Obstacles/Beam", 40.0f, "", T::Beam, o, o, "", JumpView::Usual, false},
        {"Obstacles/Drone", 10.0f, "move", T::Drone, {0, -1, 0.5f}, {0, -1, 18}, "", JumpView::Usual, false},
        {"Obstacles/Trampoline", 39.9f, "jump way", T::Jump, o, {0, 0, 6}, "", JumpView::Usual, false},
        {"Obstacles/Trampoline", 40.0f, "", T::Jump, o, o, "", JumpView::Usual, false},
        {"Obstacles/Slide", -3.0f, "jump way", T::JumpSlide, o, {0, 0, 4}, "", JumpView::Usual, false},
        {"Obstacles/BeamRotate", -3.0f, "jump way", T::JumpBeams, o, {0, 0, 4}, "", JumpView::Usual, false},
        {"Obstacles/Pit", 4.0f, "jump", T::Beam, o, o, "Destination", JumpView::Jump, false},
        {"Obstacles/Pit", 5.0f, "jump", T::Beam, o, o, "DestinationFall", JumpView::Jump, false},
        {"Obstacles/Hole", 4.9f, "jump", T::Beam, o, o, "Destination", JumpView::Hole, false},
        {"Obstacles/Hole", 5.0f, "jump", T::Beam, o, o, "DestinationStack", JumpView::HoleStack, false},
        {"Obstacles/Ledge", 4.0f, "jump", T::Beam, o, o, "Destination", JumpView::Usual, false},
        {"Obstacles/Ledge", 5.0f, "", T::Beam, o, o, "", JumpView::Usual, true},
        {"Obstacles/Treadmill", 3.0f, "sneak", T::Beam, o, o, "", JumpView::Usual, false},
    };
    for (const Case& c : cases) {
        // Names the row in a failure message, since all rows share the same checks.
        SCOPED_TRACE(std::string(c.address) + " at health " + std::to_string(c.health));
        auto* character = GameObject::Create("Player");
        auto& player = character->AddComponent<PlayerHandler>();
        player.Setup(std::make_unique<HealthSystem>(50.0f, -5.0f, c.health), nullptr);
        Heard heard;
        // Declared after heard, whose address the callbacks hold, so the subscriptions are
        // released first at the end of a round.
        Engine::Subscriptions hear;
        hear += player.OnMovePosition.Subscribe([&](std::shared_ptr<ObstaclePosition> way) {
            heard.event = "move";
            heard.way = way;
        });
        hear += player.OnJumpPosition.Subscribe([&](std::shared_ptr<ObstaclePosition> way) {
            heard.event = "jump way";
            heard.way = way;
        });
        hear += player.OnJumpPlayer.Subscribe([&](PlayerHandler&, const JumpEventArgs& e) {
            heard.event = "jump";
            heard.jump = e;
        });
        hear += player.OnSneakPlayer.Subscribe([&](PlayerHandler&, const SneakEventArgs& e) {
            heard.event = "sneak";
            heard.sneak = e;
        });

        GameObject* placed = Engine::Instantiate(c.address);
        ASSERT_NE(placed, nullptr);
        // Moved only after building, which also shows that the target points follow the root.
        placed->GetTransform().SetPosition(at);
        // Takes the first trigger on the root itself. That skips the solid box of the ledge and
        // the two switches of the treadmill, which are on children.
        Engine::BoxCollider* entry = nullptr;
        for (auto* box : placed->GetComponents<Engine::BoxCollider>())
            if (box->IsTrigger() && !entry) entry = box;
        ASSERT_NE(entry, nullptr);
        player.OnTriggerEnter(*entry);

        // Also covers the rows that expect silence: their event is "", and an unexpected callback
        // would have changed it.
        EXPECT_EQ(heard.event, c.event);
        // Guarded because jumps, sneak zones and refusals bring no way. If one is missing where it
        // was due, the event check above has already failed.
        if (heard.way) {
            EXPECT_EQ(heard.way->TypeObstacle, c.type);
            EXPECT_LT(Vector3::Distance(heard.way->StartPosition, at + c.start), 1e-4f);
            EXPECT_LT(Vector3::Distance(heard.way->EndPosition, at + c.end), 1e-4f);
        }
        if (std::string(c.event) == "move") {
            EXPECT_FALSE(entry->Enabled());  // offered once
        }
        // The character needs the very drone it boards, so the way must carry this instance. The
        // limit of 40 is not set by the template, which only refers to the drone's settings.
        if (c.type == T::Drone && heard.way) {
            ASSERT_NE(heard.way->dataProvider, nullptr);
            EXPECT_EQ(heard.way->dataProvider->GetData<Engine::Ref<DroneObstacle>>().Get(),
                      placed->GetComponent<DroneObstacle>());
            EXPECT_EQ(heard.way->MoreThenPlayerHealth, 40);
        }
        // The name tells the light target from the heavy one, as both belong to the same obstacle.
        // The height point must be above the landing: in the hole's heavy case that is 0.8 against
        // -1.
        if (heard.event == "jump") {
            ASSERT_NE(heard.jump.Destination.Get(), nullptr);
            EXPECT_EQ(heard.jump.Destination->GetGameObject().Name(), c.target);
            EXPECT_EQ(heard.jump.JumpViewPlayer, c.view);
            EXPECT_GT(heard.jump.ForceJump, 0.0f);
            ASSERT_NE(heard.jump.HeightJump.Get(), nullptr);
            EXPECT_GT(heard.jump.HeightJump->Position().y, heard.jump.Destination->Position().y);
        }
        if (heard.event == "sneak") {
            EXPECT_EQ(heard.sneak.InfSneak.AnimationState, AnimationState::RunTreadmill);
            EXPECT_NE(heard.sneak.InfSneak.SpeedAnimation, 0.0f);  // a treadmill
            EXPECT_GT(heard.sneak.SpeedForward, 0.0f);
        }
        // Applies only to objects with an IJumping component; others are passed over. The ledge at
        // health 5 is the one row that expects false.
        if (auto* jumping = placed->GetComponent<IJumping>()) {
            EXPECT_EQ(jumping->IsJump(), !c.solid);
        }
        // Both go at once and not at the end of a frame, so the next row does not find the
        // previous obstacle or player.
        Engine::Object::DestroyImmediate(placed);
        Engine::Object::DestroyImmediate(character);
    }
}

// Measures the ramps with rays instead of reading their transforms, so position, tilt and
// thickness are checked together as the surface a character stands on.
TEST_F(WayTemplatesTest, TheRampsJoinTheGroundToTheUpperFloor) {
    constexpr float UNIT = LevelController::OFFSET_FLOOR_Z;
    constexpr float UP = LevelController::HEIGHT_OFFSET;
    struct Case {
        const char* address;
        float atStart, atEnd;
    };
    for (const Case& c : {Case{"Level/RampUp", 0.0f, UP}, Case{"Level/RampDown", UP, 0.0f}}) {
        SCOPED_TRACE(c.address);
        GameObject* ramp = Engine::Instantiate(c.address);
        ASSERT_NE(ramp, nullptr);
        // The ramp has just been created and no physics step has run, so the ray would not be sure
        // to find the collider in place.
        Engine::Physics::SyncTransforms();
        // The layer is an index and the ray wants a bit mask. This also proves that the slab is on
        // the road layer, since other layers are ignored.
        const int road = 1 << Jolvo::Scenes::GameLayers::ROAD;
        // The slope runs from half a floor unit before the root to one and a half past it.
        for (float share : {0.02f, 0.5f, 0.98f}) {
            // A share of 0.5 gives z = -0.5 + 1 = 0.5 units, where the height must be half of UP
            // in both directions. The samples stop at 0.02 and 0.98 to stay off the slab's very
            // edges.
            const float z = -UNIT / 2.0f + share * 2.0f * UNIT;
            Engine::RaycastHit hit;
            // Starts at y 20 and is 40 long, so it reaches down to -20 and crosses the slope from
            // above.
            ASSERT_TRUE(Engine::Physics::Raycast(Vector3(0.0f, 20.0f, z), Vector3(0.0f, -1.0f, 0.0f), hit,
                                                 40.0f, road))
                << share;
            EXPECT_NEAR(hit.Point().y, c.atStart + share * (c.atEnd - c.atStart), 0.05f) << share;
        }
        Engine::Object::DestroyImmediate(ramp);
    }
}

// The kinds whose objects are ways, jumps, ramps and sneak zones (the other
// kinds' obstacles come with their own templates).
TEST_F(WayTemplatesTest, EveryObjectOfTheShippedWaySegmentsHasATemplate) {
    // Serves both as the filter for segments and as the list of kinds that must turn up in the
    // end.
    const std::set<SegmentType> kinds = {SegmentType::Start,    SegmentType::Up,    SegmentType::Down,
                                         SegmentType::Pit,      SegmentType::Beam,  SegmentType::BeamRotate,
                                         SegmentType::Drone,    SegmentType::Slide, SegmentType::Trampoline,
                                         SegmentType::Treadmill};
    // Created before the first level, because the complaints looked for below are logged while
    // levels are being built.
    Engine::Testing::LogCapture log;
    std::set<SegmentType> seen;
    for (const char* list : {"Settings/LevelSettings", "Settings/LevelSettingsEasier"}) {
        auto levels = Engine::Assets::LoadAsset<Jolvek::LevelSettings>(list);
        ASSERT_TRUE(levels.Result());
        for (const auto& address : levels.Result()->levels) {
            GameObject* level = Engine::Instantiate(address.Address());
            ASSERT_NE(level, nullptr) << address.Address();
            for (Engine::Transform* child : level->GetTransform().Children()) {
                const auto* card = child->GetGameObject().GetComponent<SegmentLevel>();
                // Children without a segment card, and segments of other kinds, are not judged
                // here.
                if (!card || !kinds.count(card->SegmentType())) continue;
                seen.insert(card->SegmentType());
                // A segment that places an object without a template logs a line with its own
                // name. Matching that name keeps complaints about other kinds of segment from
                // failing this test.
                for (const auto& line : log.Lines())
                    EXPECT_EQ(line.text.find("Segment '" + child->GetGameObject().Name() + "' places"),
                              std::string::npos)
                        << line.text;
            }
            // Removed before the next level is built, so levels do not pile up in the scene.
            Engine::Object::DestroyImmediate(level);
        }
    }
    // Without this the test would pass if the lists held no such segments at all. A kind may come
    // from either list, but it has to occur at least once.
    EXPECT_EQ(seen, kinds);
}

}  // namespace
