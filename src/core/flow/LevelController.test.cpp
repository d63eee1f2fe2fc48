// Level assembly: the constructor rule's positions, the rebuild, the finish
// variant by level number, the mends for missing segments, and generated
// levels: the same seed, the retry, the floors and a catalogue missing a kind.
#include "core/flow/LevelController.h"

#include <fmt/format.h>
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "core/flow/GameAssets.h"
#include "core/flow/LevelGenerator.h"
#include "core/flow/SegmentLevel.h"
#include "core/flow/TestSegmentRecord.h"
#include "core/saves/Saves.h"
#include "core/saves/SavesTestStore.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Templates.h"
#include "engine/testing/LogCapture.h"

namespace {

using Modules::Saves::Saves;

// Expected positions are written as multiples of this floor unit, so they follow the controller's
// own constants.
constexpr float UNIT = LevelController::OFFSET_FLOOR_Z;
constexpr float FINISH = LevelController::OFFSET_FINISH_Z;
// The order matters: an entry's index is the variant FinishVariant returns, and SetUp fills
// GameAssets.Finish in this same order.
const char* FINISHES[] = {"Test/FinishMultiplier", "Test/FinishBoss_1", "Test/FinishBoss_2"};

// Gives each test segment templates of lengths 2, 3 and 4, three finishes and a GameAssets object.
// Levels keep a pointer to the fixture's config, so a test fills it before calling Level, where
// Start reads it.
class LevelControllerTest : public Modules::Saves::SavesTestStore {
protected:
    void SetUp() override {
        SavesTestStore::SetUp();
        Engine::Trace::SetCaptureLog(false);
        for (int length : {2, 3, 4}) {
            std::string address = "Test/Segment" + std::to_string(length);
            // The address and length are captured by value because the factory runs long after
            // this loop pass has ended.
            Engine::Templates::Register(address, [length, address](Engine::Scene& scene) {
                auto* root = Engine::GameObject::Create(address, &scene);
                root->AddComponent<SegmentLevel>().SetLenghtSegment(length);
                return root;
            });
        }
        for (const char* finish : FINISHES)
            Engine::Templates::Register(finish, [finish](Engine::Scene& scene) {
                return Engine::GameObject::Create(finish, &scene);
            });
        auto& assets = Engine::GameObject::Create("GameAssets")->AddComponent<GameAssets>();
        for (const char* finish : FINISHES) assets.Finish.emplace_back(finish);
    }
    void TearDown() override {
        // Templates are registered through static calls, so they are cleared here rather than left
        // for the next test.
        Engine::Templates::Clear();
        SavesTestStore::TearDown();
    }

    // A given address replaces the default one but leaves the length alone, which lets a test list
    // a segment with no registered template.
    static SegmentLevelAddressed Segment(int length, std::string address = "") {
        SegmentLevelAddressed s;
        s._segmentTemplate =
            Engine::AssetReference(address.empty() ? "Test/Segment" + std::to_string(length) : address);
        s._lenghtSegment = length;
        return s;
    }

    // A level object in `type`, completed over its first frames.
    LevelController& Level(LevelType type) {
        auto* root = Engine::GameObject::Create("TestLevel");
        auto* start = Engine::GameObject::CreateChild("PointStart", root->GetTransform());
        auto& controller = root->AddComponent<LevelController>();
        controller._levelType = type;
        controller._pointStart = &start->GetTransform();
        controller._levelSegmentsConfig = &_config;
        // The fields are set before the first step because Start reads them then; the further
        // frames give the asynchronous segments time to appear.
        Driver().StepFrames(3);
        return controller;
    }

    // The z (and y) of the laid segments, in laying order.
    static std::vector<Engine::Vector3> Laid(const LevelController& level) {
        std::vector<Engine::Vector3> out;
        for (const auto& handle : level.Segments()) {
            // A segment that never appeared is reported by address and left out, so the caller's
            // size check fails as well instead of reading a null object.
            EXPECT_NE(handle.Result(), nullptr) << handle.Address();
            if (handle.Result()) out.push_back(handle.Result()->GetTransform().Position());
        }
        return out;
    }
    static Engine::GameObject* FinishOf(const LevelController& level) {
        // Finds the finish among the level's children by name, which works because each finish
        // template names its object after its address.
        for (Engine::Transform* child : level.GetTransform().Children())
            for (const char* finish : FINISHES)
                if (child->GetGameObject().Name() == finish) return &child->GetGameObject();
        return nullptr;
    }

    LevelSegmentsConfig _config;
    Engine::Testing::LogCapture _log;
};

TEST_F(LevelControllerTest, SegmentsAreLaidEndToEndAndTheFinishFollows) {
    // A segment after the first starts at the sum of the lengths before it plus one unit: 0, then
    // 3 + 1 = 4, then 3 + 2 + 1 = 6. The finish uses the plain sum, 3 + 2 + 4 = 9 units, plus its
    // own offset.
    _config._segmentConstructors = {{Segment(3), Segment(2), Segment(4)}};
    auto& level = Level(LevelType::SegmentsGenerate);
    auto laid = Laid(level);
    ASSERT_EQ(laid.size(), 3u);
    EXPECT_FLOAT_EQ(laid[0].z, 0.0f);
    EXPECT_FLOAT_EQ(laid[1].z, 4 * UNIT);
    EXPECT_FLOAT_EQ(laid[2].z, 6 * UNIT);
    // Fixed figures stand beside the unit form because a changed constant would move both sides of
    // the checks above and go unnoticed there.
    EXPECT_NEAR(laid[1].z, 31.763f, 1e-3f);
    EXPECT_NEAR(laid[2].z, 47.645f, 1e-3f);
    EXPECT_NEAR(level.PositionFinish().z, 75.437f, 1e-3f);
    Engine::GameObject* finish = FinishOf(level);
    ASSERT_NE(finish, nullptr);
    EXPECT_FLOAT_EQ(finish->GetTransform().Position().z, 9 * UNIT + FINISH);
    EXPECT_EQ(finish->Name(), std::string(FINISHES[0]));  // level 1: the multiplier finish

    // The trace shows order as well as content: segments are requested in list order and the
    // finish comes last.
    std::vector<std::string> events;
    for (const auto& line : Driver().TraceLines())
        if (line.value("kind", "") == "level")
            events.push_back(line.value("event", "") + " " + line.value("address", ""));
    EXPECT_EQ(events, (std::vector<std::string>{"segment Test/Segment3", "segment Test/Segment2",
                                                "segment Test/Segment4", "finish Test/FinishMultiplier"}));
    EXPECT_EQ(_log.CountAtLeast(Engine::LogLevel::Warning), 0);
}

TEST_F(LevelControllerTest, TheFinishVariantFollowsTheBossPeriods) {
    struct Case {
        int period, change;
        std::vector<int> levels, variants;
    } cases[] = {
        {3, 2, {3, 6, 9, 12, 15}, {1, 1, 2, 2, 1}},
        {3, 0, {3, 6, 9, 4, 1}, {1, 1, 1, 0, 0}},
        {2, 1, {2, 4, 6, 8, 7}, {1, 2, 1, 2, 0}},
    };
    // In the second row no change period is set, so boss levels stay at 1, and levels 4 and 1 are
    // not multiples of 3. In the third the form swaps at each boss level: level 8 is boss level 4,
    // and (4 - 1) / 1 = 3 is odd, giving 2.
    for (const auto& c : cases)
        for (size_t i = 0; i < c.levels.size(); ++i)
            EXPECT_EQ(LevelController::FinishVariant(c.levels[i], c.period, c.change), c.variants[i])
                << "period " << c.period << " change " << c.change << " level " << c.levels[i];
}

TEST_F(LevelControllerTest, AHandMadeLevelGetsTheFinishOfItsLevelNumberOnTheAxis) {
    Saves::LevelComplete().SetValue(8);  // level 9: the third boss level of period 3
    Saves::BossFightChangePeriod().SetValue(2);
    auto* root = Engine::GameObject::Create("HandMade");
    auto* point = Engine::GameObject::CreateChild("PointFinish", root->GetTransform());
    // The x and y are off the axis on purpose: the checks below expect them to be ignored and only
    // the z of 120 to be kept.
    point->GetTransform().SetPosition(Engine::Vector3(5.0f, 2.0f, 120.0f));
    // The level type is left at its default, Custom, and no config is set, since this route reads
    // only the finish point.
    auto& controller = root->AddComponent<LevelController>();
    controller._pointFinish = &point->GetTransform();
    Driver().StepFrames(2);
    Engine::GameObject* finish = FinishOf(controller);
    ASSERT_NE(finish, nullptr);
    EXPECT_EQ(finish->Name(), std::string(FINISHES[2]));
    Engine::Vector3 at = finish->GetTransform().Position();
    EXPECT_FLOAT_EQ(at.x, 0.0f);
    EXPECT_FLOAT_EQ(at.y, 0.0f);
    EXPECT_FLOAT_EQ(at.z, 120.0f);
}

TEST_F(LevelControllerTest, ARebuildLaysTheRecordedTrackAgainRaisedWhereItWasUp) {
    _config._segmentsLastLevel = {{Segment(3), true}, {Segment(2), true}, {Segment(4), false}};
    // Both types must take the rebuild route. AutoGenerate does so because the saved count of 0
    // equals the fresh LevelComplete and the records are not empty.
    for (LevelType type : {LevelType::SegmentsRestartLevel, LevelType::AutoGenerate}) {
        // A generated level is rebuilt while the level count has not changed since it was built.
        Saves::CurrentLevelAutoGenerate().SetValue(0);
        auto& level = Level(type);
        auto laid = Laid(level);
        ASSERT_EQ(laid.size(), 3u);
        EXPECT_FLOAT_EQ(laid[0].y, 7.2f);
        EXPECT_FLOAT_EQ(laid[1].y, 7.2f);
        EXPECT_FLOAT_EQ(laid[2].y, 0.0f);
        EXPECT_FLOAT_EQ(laid[1].z, 4 * UNIT);
        EXPECT_FLOAT_EQ(laid[2].z, 6 * UNIT);
        // The first record is up, so the start point has to be raised along with the first
        // segment.
        EXPECT_FLOAT_EQ(level._pointStart->Position().y, 7.2f);
        EXPECT_NEAR(level.PositionFinish().z, 9 * UNIT + FINISH, 1e-4f);
        EXPECT_EQ(_config._segmentsLastLevel.size(), 3u);  // the records stay as they were
        // Removes this level at once, so the next pass builds its own without the old one in the
        // scene.
        Engine::Object::DestroyImmediate(&level.GetGameObject());
    }
}

TEST_F(LevelControllerTest, AMissingSegmentIsSkippedAndAnEmptyListStillGetsItsFinish) {
    // The missing segment has length 5. Had it advanced the track, the last one would start at 3 +
    // 5 + 1 = 9 units; skipped, it starts at 4 and the finish follows at 3 + 2 = 5 units plus the
    // offset.
    _config._segmentConstructors = {{Segment(3), Segment(5, "Test/NoSuchSegment"), Segment(2)}};
    auto& level = Level(LevelType::SegmentsGenerate);
    auto laid = Laid(level);
    ASSERT_EQ(laid.size(), 2u);
    EXPECT_FLOAT_EQ(laid[1].z, 4 * UNIT);
    EXPECT_NE(FinishOf(level), nullptr);
    EXPECT_NEAR(level.PositionFinish().z, 5 * UNIT + FINISH, 1e-4f);
    // Exactly one error is expected: the skipped segment is logged, but the list is not empty, so
    // the "lists no segment" error must stay away.
    ASSERT_EQ(_log.CountAtLeast(Engine::LogLevel::Error), 1);
    EXPECT_NE(_log.Lines().back().text.find("TestLevel"), std::string::npos);
    EXPECT_NE(_log.Lines().back().text.find("Test/NoSuchSegment"), std::string::npos);
    Engine::Object::DestroyImmediate(&level.GetGameObject());

    _log.Clear();
    // One constructor list that holds nothing, so the config passes the outer check and the empty
    // inner list is what gets reported. The log was cleared first, so the count below covers this
    // level alone.
    _config._segmentConstructors = {{}};
    auto& empty = Level(LevelType::SegmentsGenerate);
    EXPECT_TRUE(empty.Segments().empty());
    ASSERT_NE(FinishOf(empty), nullptr);
    // With nothing laid the length sum is zero and only the finish offset remains.
    EXPECT_FLOAT_EQ(FinishOf(empty)->GetTransform().Position().z, FINISH);
    ASSERT_EQ(_log.CountAtLeast(Engine::LogLevel::Error), 1);
    EXPECT_NE(_log.Lines().back().text.find("TestLevel"), std::string::npos);
}

// A small generator catalogue whose records stand on the templates "Test/<type>".
class GeneratedLevelTest : public LevelControllerTest {
protected:
    void SetUp() override {
        // The base set-up comes first, because generated levels need its finish templates and
        // GameAssets too.
        LevelControllerTest::SetUp();
        // Each segment type gets a template, so whatever type the generator picks can be laid
        // without a missing-template error.
        for (int t = 0; t < SEGMENT_TYPE_COUNT; ++t) {
            std::string address = fmt::format("Test/{}", SegmentTypeName(SegmentType(t)));
            Engine::Templates::Register(address, [address](Engine::Scene& scene) {
                return Engine::GameObject::Create(address, &scene);
            });
        }
        Saves::LevelComplete().SetValue(30);
        _config._countObstacle = 4;
        _config._sameObstacle = 2;
        _config._newObstacle = 2;
        _config._countAss = Engine::Vector2(0.0f, 8.0f);
        _config._sumLenghtSegment = Engine::Vector2(16.0f, 20.0f);
        _config._sumLenghtSegmentUp = Engine::Vector2(2.0f, 4.0f);
        _config._startSegment = {{Record(SegmentType::Start, 0, false), 0},
                                 {Record(SegmentType::Up, 0, false), 50}};
        _config._segmentConnect = Record(SegmentType::FinishConnect, 0, false, 1);
        _config._finishConnect = Record(SegmentType::FinishConnect, 0, false, 1);
        // Up and Down are both listed, so a track that climbs has a way back to the ground; a case
        // further down removes Down to test the opposite.
        _config._segmentsFull = {Record(SegmentType::Eats, 3),       Record(SegmentType::VerticalWall, -1),
                                 Record(SegmentType::Beam, 0),       Record(SegmentType::Gate, 2),
                                 Record(SegmentType::BrickWall, -2), Record(SegmentType::Pit, 0),
                                 Record(SegmentType::Up, 0),         Record(SegmentType::Down, 0, false)};
    }

    static SegmentRef Record(SegmentType type, int assHealth, bool connect = true, int length = 2) {
        return TestSegmentRecord(type, assHealth, SegmentEntrance::None, connect, length);
    }

    // Holds what a level looks like from outside, so two levels can be compared as a whole after
    // their objects are gone.
    struct Track {
        std::vector<Engine::Vector3> positions;
        Engine::Vector3 start, finish;
        bool operator==(const Track&) const = default;
    };
    // A generated level with the shared random generator seeded with `seed`, laid and finished.
    Track Generated(uint32_t seed) {
        // Seeded immediately before the level is built, so no other draw comes between the seed
        // and the generator's first one.
        Engine::Random::Shared().InitState(seed);
        auto& level = Level(LevelType::AutoGenerate);
        // Positions are copied out before the level is destroyed below. The finish stays at zero
        // when none was placed, which callers can test for.
        Track out{Laid(level), level._pointStart->Position(), Engine::Vector3::Zero()};
        if (Engine::GameObject* finish = FinishOf(level)) out.finish = finish->GetTransform().Position();
        Engine::Object::DestroyImmediate(&level.GetGameObject());
        return out;
    }
    int TraceCount(const std::string& event) {
        int n = 0;
        // Adds 1 for each matching line. The count covers the whole test so far, so an unchanged
        // number means no new level was generated.
        for (const auto& line : Driver().TraceOf("level")) n += line.value("event", "") == event;
        return n;
    }
};

TEST_F(GeneratedLevelTest, TheSameSeedGivesTheSameLevelAndARetryRebuildsIt) {
    // Copied before the first run, because generating writes the records and the use counts into
    // the config.
    const LevelSegmentsConfig shipped = _config;
    const Track first = Generated(99);
    ASSERT_GE(first.positions.size(), 4u);
    // The level count is stored with the generated track; while LevelComplete stays at 30, the
    // next AutoGenerate level is a rebuild.
    EXPECT_EQ(Saves::CurrentLevelAutoGenerate().Value(), 30);
    const auto records = _config._segmentsLastLevel;
    EXPECT_EQ(records.size(), first.positions.size());
    // Records and laid segments must match index by index, since a rebuild takes each height from
    // its record.
    for (size_t i = 0; i < records.size(); ++i)
        EXPECT_FLOAT_EQ(first.positions[i].y, records[i].IsUp ? 7.2f : 0.0f) << i;
    EXPECT_FLOAT_EQ(first.start.y, records.front().IsUp ? 7.2f : 0.0f);
    EXPECT_EQ(TraceCount("generated"), 1);

    // A retry of the same level count lays the recorded track again and counts nothing.
    const auto counts = _config._useTypeSegment;
    // The seed differs from the first run's 99, so an equal track points to the records rather
    // than to the same random draws.
    EXPECT_EQ(Generated(5), first);
    EXPECT_EQ(_config._useTypeSegment, counts);
    EXPECT_EQ(TraceCount("generated"), 1);

    // The same seed from the same shipped config gives the same level.
    _config = shipped;
    // The restored config holds no records and the count no longer equals the saved 30, so this
    // run generates instead of rebuilding.
    Saves::LevelComplete().SetValue(31);
    EXPECT_EQ(Generated(99), first);
    EXPECT_EQ(TraceCount("generated"), 2);
    EXPECT_EQ(_log.CountAtLeast(Engine::LogLevel::Warning), 0);
}

TEST_F(GeneratedLevelTest, AnUpSegmentLaidOnTheGroundRaisesItsConnectorAndARebuildToo) {
    // Food, then the Up segment (with its connector), then at once the descent.
    _config._startSegment = {{Record(SegmentType::Start, 0, false), 0}};
    _config._sumLenghtSegmentUp = Engine::Vector2::Zero();
    _config._countAss = Engine::Vector2(0.0f, 10.0f);
    _config._segmentsFull = {Record(SegmentType::Eats, 3, false), Record(SegmentType::Up, 0, true),
                             Record(SegmentType::Down, 0, false)};
    _config._sameObstacle = 9;
    _config._countObstacle = 9;
    const Track generated = Generated(1);
    std::vector<std::string> laid;
    for (const auto& r : _config._segmentsLastLevel)
        laid.push_back(std::string(SegmentTypeName(r.SegmentLevel.SegmentType())) + (r.IsUp ? " up" : ""));
    // The Up segment itself is recorded on the ground, and only the connector after it is up. The
    // Down segment is again recorded without the raised floor.
    EXPECT_EQ(laid, (std::vector<std::string>{"Start", "Eats", "Up", "FinishConnect up", "Down", "Eats",
                                              "FinishConnect"}));
    ASSERT_EQ(generated.positions.size(), 7u);
    EXPECT_FLOAT_EQ(generated.positions[2].y, 0.0f);
    EXPECT_FLOAT_EQ(generated.positions[3].y, 7.2f);
    EXPECT_FLOAT_EQ(generated.positions[4].y, 0.0f);
    EXPECT_FLOAT_EQ(generated.positions[3].z, 7 * UNIT);  // 2 + 2 + 2 + one floor unit
    // The lengths add up to 2 + 2 + 2 + 1 + 2 + 2 + 1 = 12, the connectors being the ones of
    // length 1.
    EXPECT_NEAR(generated.finish.z, 12 * UNIT + FINISH, 1e-3f);
    // The level count has not changed, so this run rebuilds: the connector's height must now come
    // from its record, whatever the seed.
    EXPECT_EQ(Generated(2), generated);
}

TEST_F(GeneratedLevelTest, ACatalogueMissingAKindStillEndsWithItsFinish) {
    // The intact catalogue is kept because each case damages _config, and generating adds records
    // to it.
    const LevelSegmentsConfig full = _config;
    struct Case {
        const char* what;
        void (*change)(LevelSegmentsConfig&);
    } cases[] = {
        {"no catalogue", [](LevelSegmentsConfig& c) { c._segmentsFull.clear(); }},
        {"no start segment", [](LevelSegmentsConfig& c) { c._startSegment.clear(); }},
        {"no start at or below the roll",
         [](LevelSegmentsConfig& c) {
             // Keeps the normal start record but gives it 100, the value this case uses to put the
             // entry out of the roll's reach.
             c._startSegment = {{c._startSegment[0].SegmentLevelStart, 100}};
         }},
        {"an Up start and no Down",
         [](LevelSegmentsConfig& c) {
             // The braces copy the Up record before the old list is replaced, so the list can be
             // assigned from its own element. With 0 as its number this single entry is always
             // within the roll, and the track starts upwards with no Down to end it.
             c._startSegment = {{c._startSegment[1].SegmentLevelStart, 0}};
             std::erase_if(c._segmentsFull,
                           [](const SegmentRef& s) { return s->SegmentType() == SegmentType::Down; });
         }},
        {"no food or wall",
         [](LevelSegmentsConfig& c) {
             std::erase_if(c._segmentsFull, [](const SegmentRef& s) {
                 return LevelGenerator::IsFoodOrWall(s->SegmentType());
             });
         }},
        {"no connectors", [](LevelSegmentsConfig& c) { c._segmentConnect = c._finishConnect = nullptr; }},
        {"entries that are none",
         [](LevelSegmentsConfig& c) {
             // Here the lists are not empty: null entries sit beside usable ones, so the generator
             // has to pass over them one by one.
             c._segmentsFull.push_back(nullptr);
             c._startSegment[0].SegmentLevelStart = nullptr;
         }},
    };
    for (const auto& c : cases) {
        // Restoring the full config also drops the records of the case before, so each case starts
        // from the same state apart from its own change.
        _config = full;
        c.change(_config);
        _log.Clear();
        Saves::LevelComplete().Add(1);  // a new level each time
        const Track laid = Generated(3);
        // Generated leaves the finish at zero when none was placed, so a positive z shows that the
        // level was completed in spite of the gap.
        EXPECT_GT(laid.finish.z, 0.0f) << c.what;
        std::set<std::string> errors;
        for (const auto& line : _log.Lines())
            if (line.level >= Engine::LogLevel::Error) {
                EXPECT_NE(line.text.find("TestLevel"), std::string::npos) << c.what << ": " << line.text;
                // Inserting into a set reports false for a text already there, so a fault logged
                // twice in the same words fails the case.
                EXPECT_TRUE(errors.insert(line.text).second) << c.what << ": logged twice: " << line.text;
            }
        // A finish alone is not enough: each gap in the catalogue must also leave at least one
        // error in the log.
        EXPECT_FALSE(errors.empty()) << c.what;
    }
}

}  // namespace
