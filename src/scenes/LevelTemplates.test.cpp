// The hand-made levels built from content: the shipped levels cover every
// segment kind and lay cleanly; a level's faulty content is logged and skipped.
#include "scenes/LevelTemplates.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <set>
#include <string>

#include "core/flow/ILevelObjectFields.h"
#include "core/flow/LevelController.h"
#include "core/flow/SegmentLevel.h"
#include "core/saves/SavesTestStore.h"
#include "core/settings/LevelSettings.h"
#include "engine/assets/Assets.h"
#include "engine/core/Application.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Templates.h"
#include "engine/testing/LogCapture.h"
#include "engine/testing/TempDirectory.h"

namespace {

using Jolvo::Scenes::LevelTemplates;
// One floor unit in world length. The tests count in floor units and multiply by this to compare
// positions.
constexpr float UNIT = LevelController::OFFSET_FLOOR_Z;

// A running engine with a fresh data directory (a level's finish reads saved values).
class LevelTemplatesTest : public Modules::Saves::SavesTestStore {
protected:
    void SetUp() override {
        SavesTestStore::SetUp();
        Engine::Trace::SetCaptureLog(false);
        // The sets behind this call outlive a single test. Without the reset, an address reported
        // by an earlier test would stay silent here and break the exact log counts.
        LevelTemplates::ResetLoggedMissing();
    }
    void TearDown() override {
        // Templates are global as well. Left in place, a segment address reused by the next test
        // would count as registered, and its new file would not be read.
        Engine::Templates::Clear();
        SavesTestStore::TearDown();
    }
    // Writes one asset file under the temporary directory. Addresses contain slashes, so the
    // folders are made first; the unnamed stream closes at the end of its statement, which makes
    // the file readable straight away. A test has to point the content path at this directory
    // itself.
    void Write(const std::string& address, const std::string& json) {
        std::filesystem::path file = std::filesystem::path(_content.Path()) / "assets" / (address + ".json");
        std::filesystem::create_directories(file.parent_path());
        std::ofstream(file) << json;
    }
    // The direct children that carry a segment card, which leaves out the start, spawn and finish
    // points. Their order is the laying order, because BuildLevel creates them one after another
    // under the root.
    static std::vector<Engine::GameObject*> Segments(Engine::GameObject& level) {
        std::vector<Engine::GameObject*> out;
        for (Engine::Transform* child : level.GetTransform().Children())
            if (child->GetGameObject().GetComponent<SegmentLevel>()) out.push_back(&child->GetGameObject());
        return out;
    }
    // The first direct child with the name, or null; deeper descendants are not searched.
    static Engine::Transform* Child(Engine::GameObject& level, const std::string& name) {
        for (Engine::Transform* child : level.GetTransform().Children())
            if (child->GetGameObject().Name() == name) return child;
        return nullptr;
    }

    Engine::Testing::TempDirectory _content;
    Engine::Testing::LogCapture _log;
};

// Builds each shipped level from the real content and checks it against the laying rule,
// recomputed here from the segment cards alone.
TEST_F(LevelTemplatesTest, TheShippedLevelsCoverEverySegmentKindAndLayCleanly) {
    // The variable lets the test run from another folder; without it, the path is relative to the
    // working directory.
    const char* dir = std::getenv("JOLVO_CONTENT_DIR");
    Engine::Application::SetContentPath(dir ? dir : "content");
    // Twelve and not twenty-four: each list holds twelve addresses, and a level in both lists is
    // registered once.
    EXPECT_EQ(LevelTemplates::RegisterLevelTemplates(), 12);
    std::set<SegmentType> kinds;
    int raised = 0, ground = 0;
    for (const char* list : {"Settings/LevelSettings", "Settings/LevelSettingsEasier"}) {
        auto levels = Engine::Assets::LoadAsset<Jolvek::LevelSettings>(list);
        ASSERT_TRUE(levels.Result());
        EXPECT_EQ(levels.Result()->levels.size(), 12u) << list;
        for (const auto& address : levels.Result()->levels) {
            Engine::GameObject* level = Engine::Instantiate(address.Address());
            ASSERT_NE(level, nullptr) << address.Address();
            auto* controller = level->GetComponent<LevelController>();
            ASSERT_NE(controller, nullptr);
            EXPECT_EQ(controller->_levelType, LevelType::Custom);
            auto segments = Segments(*level);
            ASSERT_FALSE(segments.empty()) << address.Address();
            // End to end: each next segment one floor unit past the lengths before it.
            float sum = 0.0f;
            for (size_t i = 0; i < segments.size(); ++i) {
                const auto* card = segments[i]->GetComponent<SegmentLevel>();
                kinds.insert(card->SegmentType());
                // The sum holds the lengths before this segment. With lengths 3 and 2 at the
                // front, the second segment is expected at unit 3 + 1 = 4 and the third at 5 + 1 =
                // 6; the first is always at 0.
                EXPECT_NEAR(segments[i]->GetTransform().Position().z, i == 0 ? 0.0f : (sum + 1) * UNIT,
                            1e-3f);
                // Added after the check, since a segment's own length moves only those behind it.
                sum += float(card->LenghtSegment());
            }
            // The finish counts the plain sum of lengths, without the extra unit that the segments
            // after the first get.
            EXPECT_NEAR(controller->_pointFinish->Position().z, sum * UNIT + LevelController::OFFSET_FINISH_Z,
                        1e-3f);
            // The tag is looked up across the scene, so this relies on the level under test being
            // the only one present.
            float startY = Engine::GameObject::FindWithTag("Respawn")->GetTransform().Position().y;
            EXPECT_FLOAT_EQ(controller->_pointStart->Position().y, startY);
            (startY > 1.0f ? raised : ground)++;
            // Removed at once, so the next level's tag lookup cannot return this level's spawn
            // point.
            Engine::Object::DestroyImmediate(level);
        }
    }
    // Nothing is left out because it is the type given to a template without a card, not one the
    // levels have to show.
    for (int k = 0; k < SEGMENT_TYPE_COUNT; ++k) {
        if (SegmentType(k) == SegmentType::Nothing) continue;
        EXPECT_TRUE(kinds.count(SegmentType(k))) << SegmentTypeName(SegmentType(k));
    }
    EXPECT_GT(raised, 0);
    EXPECT_GT(ground, 0);
    // Objects without a template are logged at Info, below this threshold, so they do not fail the
    // test; a skipped segment or a malformed entry would.
    EXPECT_EQ(_log.CountAtLeast(Engine::LogLevel::Warning), 0);
}

// Records the override it receives. A missing "_count" gives 0, so the 4 expected below can only
// come from the segment file.
class Counter : public Engine::Behaviour, public ILevelObjectFields {
public:
    int count = 0;
    void ApplyLevelFields(const Engine::SettingsJson& fields) override { count = fields.value("_count", 0); }
};

// Mixes good and faulty content in one level and checks that the faults take no space on the
// track, are logged the expected number of times and leave the finish in place.
TEST_F(LevelTemplatesTest, FaultyContentIsLoggedAndSkippedAndTheLevelKeepsItsFinish) {
    Engine::Application::SetContentPath(_content.Path());
    Engine::Templates::Register("Test/Counter", [](Engine::Scene& s) {
        auto* root = Engine::GameObject::Create("Counter", &s);
        root->AddComponent<Counter>();
        return root;
    });
    // "Levels/Gone" has no file on purpose, and "Levels/A" is in the second list too. The expected
    // count of 3 therefore covers both an unreadable level and a duplicate.
    Write("Settings/LevelSettings", R"({"levels": ["Levels/A", "Levels/Empty", "Levels/Gone"]})");
    Write("Settings/LevelSettingsEasier", R"({"levels": ["Levels/A"]})");
    Write("Levels/A", R"({"name": "Level_A", "raisedStart": true,
        "segments": ["Segments/S", "Segments/Missing", "Segments/Bad", "Segments/Down", "Segments/S"]})");
    Write("Levels/Empty", R"({"name": "Level_Empty", "segments": []})");
    Write("Segments/S", R"({"type": "Eats", "length": 3, "objects": [
        {"template": "Test/Counter", "position": [1, 0, 2], "rotation": [0, 90, 0], "fields": {"_count": 4}},
        {"template": "Obstacles/NotYet", "position": [0, 0, 1]},
        {"template": "Obstacles/NotYet", "position": [0, 0, 5]}]})");
    // The file exists but its type is unknown, so it fails while being read, unlike
    // "Segments/Missing", which has no file at all.
    Write("Segments/Bad", R"({"type": "NoSuchKind", "length": 1})");
    Write("Segments/Down", R"({"type": "Down", "length": 2})");
    EXPECT_EQ(LevelTemplates::RegisterLevelTemplates(), 3);

    Engine::GameObject* level = Engine::Instantiate("Levels/A");
    ASSERT_NE(level, nullptr);
    auto segments = Segments(*level);
    // Five entries less the missing and the bad one. The same segment address appears twice and
    // gives two separate instances.
    ASSERT_EQ(segments.size(), 3u);
    // Raised start: on the upper floor until the Down segment, the ramp down, which stands on the ground.
    EXPECT_FLOAT_EQ(segments[0]->GetTransform().Position().y, 7.2f);
    EXPECT_FLOAT_EQ(segments[1]->GetTransform().Position().y, 0.0f);
    // The first segment has length 3, so the next starts at unit 3 + 1 = 4. The two skipped
    // entries between them add nothing.
    EXPECT_FLOAT_EQ(segments[1]->GetTransform().Position().z, 4 * UNIT);
    EXPECT_FLOAT_EQ(segments[2]->GetTransform().Position().y, 0.0f);
    // Lengths 3 and 2 come before it: 3 + 2 + 1 = 6.
    EXPECT_FLOAT_EQ(segments[2]->GetTransform().Position().z, 6 * UNIT);
    EXPECT_FLOAT_EQ(Child(*level, "Respawn")->Position().y, 7.2f);
    // All three laid lengths, 3 + 2 + 3 = 8 units, plus the finish offset.
    EXPECT_NEAR(Child(*level, "PointFinish")->Position().z, 8 * UNIT + LevelController::OFFSET_FINISH_Z,
                1e-3f);
    // The placed object: position, rotation and field overrides.
    auto* counter = segments[0]->GetComponentInChildren<Counter>();
    ASSERT_NE(counter, nullptr);
    EXPECT_EQ(counter->count, 4);
    EXPECT_NEAR(counter->GetTransform().LocalPosition().x, 1.0f, 1e-5f);
    EXPECT_NEAR(counter->GetTransform().LocalPosition().z, 2.0f, 1e-5f);
    EXPECT_NEAR(counter->GetTransform().LocalEulerAngles().y, 90.0f, 1e-3f);

    int missingObject = 0, missingSegment = 0, badSegment = 0;
    for (const auto& line : _log.Lines()) {
        // Each comparison adds 0 or 1, so the totals are numbers of log lines.
        missingObject += line.text.find("Obstacles/NotYet") != std::string::npos;
        missingSegment += line.text.find("Level_A") != std::string::npos &&
                          line.text.find("Segments/Missing") != std::string::npos;
        badSegment += line.text.find("Segments/Bad") != std::string::npos;
    }
    // The address is placed twice in a segment that is itself laid twice, so four attempts lead to
    // this single line.
    EXPECT_EQ(missingObject, 1);  // once, however often it is named
    EXPECT_EQ(missingSegment, 1);
    // A lower bound, because the address is reported when its file is read and again when the
    // level finds no template for it.
    EXPECT_GE(badSegment, 1);

    for (const char* address : {"Levels/Empty", "Levels/Gone"}) {
        // Drops what registration logged, so the count below covers the build alone.
        _log.Clear();
        Engine::GameObject* bare = Engine::Instantiate(address);
        ASSERT_NE(bare, nullptr) << address;
        EXPECT_TRUE(Segments(*bare).empty());
        ASSERT_NE(Child(*bare, "PointFinish"), nullptr);
        EXPECT_FLOAT_EQ(Child(*bare, "PointFinish")->Position().z, LevelController::OFFSET_FINISH_Z);
        ASSERT_NE(Child(*bare, "Respawn"), nullptr);
        // The one error is the message that the level lists no segment. It is the same for an
        // empty list and for a file that is not there.
        EXPECT_EQ(_log.CountAtLeast(Engine::LogLevel::Error), 1) << address;
    }
}

// Runs malformed values through each reader and checks that the faulty part is dropped while the
// rest is still built.
TEST_F(LevelTemplatesTest, MalformedFilesAreLoggedNeverFatal) {
    Engine::Application::SetContentPath(_content.Path());
    // Each entry breaks one rule of the segment file, so a reader that stopped checking that rule
    // would register the segment and fail the template check below.
    const std::pair<const char*, const char*> segments[] = {
        {"NotAnObject", R"([1, 2, 3])"},
        {"NoLength", R"({"type": "Eats"})"},
        {"NegativeLength", R"({"type": "Eats", "length": -2})"},
        {"TextLength", R"({"type": "Eats", "length": "two"})"},
        {"BadLane", R"({"type": "Eats", "length": 1, "startEntrance": "Middle"})"},
        {"ObjectsNotAList", R"({"type": "Eats", "length": 1, "objects": {"template": "X"}})"},
        {"Truncated", R"({"type": "Eats", "len)"},
    };
    std::string list;
    for (const auto& [name, json] : segments) {
        Write(std::string("Segments/") + name, json);
        list += std::string(list.empty() ? "" : ", ") + "\"Segments/" + name + "\"";
    }
    // Objects that are malformed are left out one by one; the segment stays.
    Write("Segments/Odd", R"({"type": "Pit", "length": 2, "objects": [7, {"template": "T"},
        {"template": "T", "position": [1, 2]}, {"template": "T", "position": [0, 0, 1], "rotation": "up"},
        {"template": "T", "position": [0, 0, 1], "fields": [1]}]})");
    // Wrong kinds for the name and the raised start, then the bad segments, a number in place of
    // an address, and one segment that can be laid.
    Write("Levels/Odd",
          "{\"name\": 5, \"raisedStart\": \"yes\", \"segments\": [" + list + ", 3, \"Segments/Odd\"]}");
    // Valid JSON, but a text and not an object, so loading succeeds and the check on the root has
    // to reject it.
    Write("Levels/NotAnObject", R"("Level")");
    Write("Settings/LevelSettings", R"({"levels": ["Levels/Odd", "Levels/NotAnObject", 4, ""]})");
    Write("Settings/LevelSettingsEasier", R"({"levels": "Levels/Odd"})");
    // Only the two texts that are not empty count. The 4 and the empty text are dropped, and the
    // second list adds nothing because its "levels" is not a list.
    EXPECT_EQ(LevelTemplates::RegisterLevelTemplates(), 2);
    for (const auto& [name, json] : segments) {
        (void)json;
        EXPECT_FALSE(Engine::Templates::Has(std::string("Segments/") + name)) << name;
    }

    Engine::GameObject* level = Engine::Instantiate("Levels/Odd");
    ASSERT_NE(level, nullptr);
    EXPECT_EQ(level->Name(), "Odd");  // a name that is no text falls back to the address
    auto laid = Segments(*level);
    // Just "Segments/Odd" remains: its own faults are in its objects, which do not reject the
    // segment.
    ASSERT_EQ(laid.size(), 1u);
    EXPECT_EQ(laid[0]->GetComponent<SegmentLevel>()->SegmentType(), SegmentType::Pit);
    // All five objects were left out: a number, one without a position, one with two coordinates,
    // one with a text as rotation and one with a list as fields.
    EXPECT_TRUE(laid[0]->GetTransform().Children().empty());
    // The text "yes" is not a boolean, so the level keeps its ground start.
    EXPECT_FLOAT_EQ(laid[0]->GetTransform().Position().y, 0.0f);
    ASSERT_NE(Engine::Instantiate("Levels/NotAnObject"), nullptr);
    // A lower bound: seven bad segments plus at least four more errors, such as those for the odd
    // objects, the entry that is not text and the unreadable level.
    EXPECT_GE(_log.CountAtLeast(Engine::LogLevel::Error), int(std::size(segments)) + 4);
}

// Both ways of laying a track, a hand-made level from its file and a level
// controller from its constructor list, put the same segments at the same places.
TEST_F(LevelTemplatesTest, HandMadeLevelsAndTheControllerLayByOneRule) {
    // One segment with the place expected for it, written by hand and not computed, so that the
    // laying rule is checked against independent numbers.
    struct Laid {
        SegmentType type;
        int length;
        float z;  // in floor units
        bool raised;
    };
    struct Case {
        std::vector<Laid> segments;
        float finishZ;  // in floor units, before the finish offset
    };
    using T = SegmentType;
    // In the first case the lengths 3, 2 and 4 put the segments at 0, 3 + 1 = 4 and 5 + 1 = 6,
    // with the finish at 9. The last case shows that a length of 0 still moves the second segment
    // to unit 1 while the finish stays at 0.
    const Case cases[] = {
        {{{T::Start, 3, 0, false}, {T::Pit, 2, 4, false}, {T::Eats, 4, 6, false}}, 9},
        // Up to the upper floor after the ramp up; the ramp down stands on the ground.
        {{{T::Start, 1, 0, false},
          {T::Up, 2, 2, false},
          {T::Eats, 3, 4, true},
          {T::Pit, 1, 7, true},
          {T::Down, 2, 8, false},
          {T::Eats, 1, 10, false}},
         10},
        {{{T::Up, 2, 0, false}, {T::Beam, 1, 3, true}, {T::Up, 1, 4, true}, {T::Down, 1, 5, false}}, 5},
        {{{T::Eats, 0, 0, false}, {T::Eats, 0, 1, false}}, 0},
    };
    Engine::Application::SetContentPath(_content.Path());
    std::string levels;
    for (size_t c = 0; c < std::size(cases); ++c) {
        std::string list;
        for (const Laid& s : cases[c].segments) {
            // The address is made from type and length, so equal segments share one file and one
            // template, as the two Eats of length 0 do.
            std::string address =
                "Segments/" + std::string(SegmentTypeName(s.type)) + std::to_string(s.length);
            Write(address, "{\"type\": \"" + std::string(SegmentTypeName(s.type)) +
                               "\", \"length\": " + std::to_string(s.length) + "}");
            list += (list.empty() ? "\"" : ", \"") + address + "\"";
        }
        Write("Levels/Case" + std::to_string(c), "{\"segments\": [" + list + "]}");
        levels += (levels.empty() ? "\"" : ", \"") + std::string("Levels/Case") + std::to_string(c) + "\"";
    }
    Write("Settings/LevelSettings", "{\"levels\": [" + levels + "]}");
    // This also registers every segment the cases use. The controller's path below refers to those
    // same templates.
    ASSERT_EQ(LevelTemplates::RegisterLevelTemplates(), int(std::size(cases)));

    for (size_t c = 0; c < std::size(cases); ++c) {
        const Case& want = cases[c];
        // The hand-made path.
        Engine::GameObject* level = Engine::Instantiate("Levels/Case" + std::to_string(c));
        ASSERT_NE(level, nullptr);
        std::vector<Engine::Vector3> handMade;
        for (Engine::Transform* child : level->GetTransform().Children())
            if (child->GetGameObject().GetComponent<SegmentLevel>()) handMade.push_back(child->Position());
        Engine::Vector3 handMadeFinish = level->GetComponent<LevelController>()->_pointFinish->Position();
        // The controller's path, from records of the same segments.
        LevelSegmentsConfig config;
        // One constructor list holds the whole case, so the controller has a single sequence to
        // lay.
        config._segmentConstructors.emplace_back();
        for (const Laid& s : want.segments) {
            SegmentLevelAddressed record;
            record._segmentTemplate = Engine::AssetReference(
                "Segments/" + std::string(SegmentTypeName(s.type)) + std::to_string(s.length));
            record._segmentType = s.type;
            record._lenghtSegment = s.length;
            config._segmentConstructors.back().push_back(record);
        }
        auto& controller = Engine::GameObject::Create("Generated")->AddComponent<LevelController>();
        // The type and the config are set before the first frame is stepped, and the segments are
        // read only after the stepping.
        controller._levelType = LevelType::SegmentsGenerate;
        controller._levelSegmentsConfig = &config;
        StepFrames(3);
        std::vector<Engine::Vector3> generated;
        // Handles without a result are left out, so a segment that did not load shows up as a
        // wrong size below and not as a null access.
        for (const auto& handle : controller.Segments())
            if (handle.Result()) generated.push_back(handle.Result()->GetTransform().Position());

        // Sizes are asserted before the loop, which indexes both lists by the expected segments.
        ASSERT_EQ(handMade.size(), want.segments.size()) << "case " << c;
        ASSERT_EQ(generated.size(), want.segments.size()) << "case " << c;
        for (size_t i = 0; i < want.segments.size(); ++i) {
            Engine::Vector3 expected(0.0f, want.segments[i].raised ? LevelController::HEIGHT_OFFSET : 0.0f,
                                     want.segments[i].z * UNIT);
            // Compared exactly and not within a tolerance: both paths have to arrive at the very
            // same floats.
            EXPECT_EQ(handMade[i], expected) << "case " << c << " segment " << i;
            EXPECT_EQ(generated[i], expected) << "case " << c << " segment " << i;
        }
        EXPECT_NEAR(handMadeFinish.z, want.finishZ * UNIT + LevelController::OFFSET_FINISH_Z, 1e-3f);
        EXPECT_NEAR(controller.PositionFinish().z, want.finishZ * UNIT + LevelController::OFFSET_FINISH_Z,
                    1e-3f);
        Engine::Object::DestroyImmediate(level);
        // The controller points to the config, a local of this loop pass, so it has to be gone
        // before the config is destroyed.
        Engine::Object::DestroyImmediate(&controller.GetGameObject());
    }
}

}  // namespace
