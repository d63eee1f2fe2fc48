// The gym manager in a scene: the entry burst of guests and its pause phase,
// the tap that hires the assistant, the leaving time and the offline time of
// the next entry, and the visit's building label.
#include "gym/GameHandleMeta.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/saves/Serializer.h"
#include "engine/core/Application.h"
#include "engine/core/Screen.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/physics/BoxCollider.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/LayerMask.h"
#include "gym/Guest.h"
#include "gym/GymTestContent.h"

using Engine::GameObject;
using Modules::Saves::Serializer;

namespace {

// SetUp gives this number the name the manager looks up, and the assistant's tap area is placed on
// it. The two uses must agree for a tap to hit.
constexpr int GUEST_UI = 13;

class GymManagerTest : public GymTestContent {
protected:
    void SetUp() override {
        SetUpGym(R"({"_perSecondBreakGuest": 30})");
        Engine::LayerMask::Define(GUEST_UI, GameHandleMeta::GUEST_UI_LAYER);
    }

    // A manager with `seats` seats and `spots` water spots, a camera at z = -10
    // looking along +z, and (when given) an assistant at the origin whose tap
    // area lies on `tapLayer`.
    GameHandleMeta& MakeManager(int seats = 4, int spots = 2) {
        // References not set here stay empty. Without _firstPosition, for example, new guests are
        // created at the origin.
        auto& meta = GameObject::Create("GameHandleMeta")->AddComponent<GameHandleMeta>();
        meta._metaConfig.SetReference(Engine::AssetReference("Settings/MetaConfig"));
        meta.GuestTemplates = GUEST;
        for (int i = 0; i < seats; ++i) {
            auto* seat = GameObject::Create("Seat");
            // One transform serves for both positions of a seat.
            meta._waitingQueueTransforms.push_back({&seat->GetTransform(), &seat->GetTransform()});
        }
        for (int i = 0; i < spots; ++i)
            meta._waitingQueueBottleTransforms.push_back(&GameObject::Create("Spot")->GetTransform());
        auto* camera = GameObject::Create("GymCamera");
        // The tap area is a cube of side 2 around the origin, so a ray through the middle of the
        // screen meets it 9 units ahead, far inside TAP_RAY_LENGTH.
        camera->GetTransform().SetPosition({0.0f, 0.0f, -10.0f});
        meta._camera = &camera->AddComponent<Engine::Camera>();
        return meta;
    }
    AuPair& MakeAssistant(GameHandleMeta& meta, int tapLayer) {
        auto* root = GameObject::Create("AuPair");
        auto& auPair = root->AddComponent<AuPair>();
        // The collider goes on a child, so a hire also proves that the manager searches the
        // parents of what it hit.
        auto* area = GameObject::CreateChild("HireArea", root->GetTransform());
        area->SetLayer(tapLayer);
        area->AddComponent<Engine::BoxCollider>().SetSize({2.0f, 2.0f, 2.0f});
        meta._auPair = &auPair;
        return auPair;
    }
    void Leave(GameHandleMeta& meta) {
        // The frame stepped after Destroy lets the destruction finish, so the leaving time is
        // stored when this returns.
        Engine::Object::Destroy(&meta.GetGameObject());
        StepFrame();
    }
    std::vector<Engine::Trace::Fields> GymLines(const char* event) const {
        std::vector<Engine::Trace::Fields> out;
        // The cast is needed because this helper is const while Driver() is called on a non-const
        // fixture.
        for (const auto& line : const_cast<GymManagerTest*>(this)->Driver().TraceOf("gym"))
            if (line["event"] == event) out.push_back(line);
        return out;
    }
};

// One entry burst of three attempts, with the spawn times and guest names expected from it. Spots
// come last so that most cases can leave them at the default.
struct BurstCase {
    const char* what;
    float breakSeconds;
    int seats;
    bool placedGuest;
    std::vector<float> times;  // seconds after Init
    std::vector<std::string> names;
    int spots = 2;
};

// Each case runs for 4 seconds, one more than the last attempt needs, so an extra or late spawn
// would change the count.
TEST_F(GymManagerTest, TheEntryBurstSpawnsOneGuestASecondUnlessPausedOrFull) {
    const BurstCase cases[] = {
        {"working", 30.0f, 4, false, {1.0f, 2.0f, 3.0f}, {"Guest_1", "Guest_2", "Guest_3"}},
        {"a guest placed in the scene is used first",
         30.0f,
         4,
         true,
         {1.0f, 2.0f, 3.0f},
         {"Placed", "Guest_1", "Guest_2"}},
        {"paused after 2.5 s: the third attempt is dropped",
         2.5f,
         4,
         false,
         {1.0f, 2.0f},
         {"Guest_1", "Guest_2"}},
        {"two seats and no water spot: the third attempt finds the queue full",
         30.0f,
         2,
         false,
         {1.0f, 2.0f},
         {"Guest_1", "Guest_2"},
         0},
    };
    for (const BurstCase& c : cases) {
        // The trace is shared by the cases, so old spawn lines must go before this case's are
        // counted.
        Driver().ClearTrace();
        GameHandleMeta& meta = MakeManager(c.seats, c.spots);
        if (c.placedGuest) {
            auto* placed = GameObject::Create("Placed");
            // The tag and the Guest component make this object available to the first attempt. The
            // numbering therefore starts one attempt later, with Guest_1 at 2 seconds.
            placed->SetTag(Guest::TAG);
            placed->AddComponent<Guest>();
        }
        StepFrame();
        // Changed before Init, though the manager reads the phase length anew on each frame.
        meta._metaConfig.Get()->SetPerSecondBreakGuest(c.breakSeconds);
        meta.Init();
        meta.InitQueue(3);
        const double start = Engine::Time::GameTimeAsDouble();
        StepSeconds(4.0f);

        const auto spawns = GymLines("spawn");
        ASSERT_EQ(spawns.size(), c.times.size()) << c.what;
        for (size_t i = 0; i < spawns.size(); ++i) {
            // Timers fire on a frame, not at an exact moment, hence the tolerance.
            EXPECT_NEAR(spawns[i]["time"].get<double>() - start, c.times[i], 0.06) << c.what;
            EXPECT_EQ(spawns[i]["guest"], c.names[i]) << c.what;
        }
        // Every guest is in the queue: seated, or gone on to the water machine's spots.
        const WaitingQueue& queue = *meta.GetWaitingQueue();
        // The three lists are summed because guests may already have moved on from the seats, and
        // how far each has got is not the point of this test.
        EXPECT_EQ(queue.GuestAIList().size() + queue.GuestAIBottleList().size() +
                      queue.GuestAIBottleListOther().size(),
                  c.times.size())
            << c.what;
        // Only the 2.5 second case has switched by the end of the 4 seconds. Its pause lasts until
        // after 5, so it is still on.
        EXPECT_EQ(meta.IsDontGo(), c.breakSeconds < 4.0f) << c.what;
        Leave(meta);
        // Guests are separate objects that outlive the manager. They carry the used tag once
        // taken, and are removed so that they do not reach the next case.
        for (GameObject* guest : GameObject::FindGameObjectsWithTag(Guest::USED_TAG))
            if (guest->GetComponent<Guest>()) Engine::Object::Destroy(guest);
        StepFrame();
    }
}

TEST_F(GymManagerTest, SpawningPausesAndResumesEveryPhase) {
    GameHandleMeta& meta = MakeManager();
    StepFrame();
    meta._metaConfig.Get()->SetPerSecondBreakGuest(2.0f);
    meta.Init();
    // With a phase of 2, spawning pauses just after 2 seconds and resumes just after 4. The checks
    // at 2.5 and 4.5 fall inside those phases, and the next pause, after 6, is never reached, so
    // exactly two lines are traced.
    StepSeconds(2.5f);
    EXPECT_TRUE(meta.IsDontGo());
    StepSeconds(2.0f);
    EXPECT_FALSE(meta.IsDontGo());
    const auto phases = GymLines("phase");
    ASSERT_EQ(phases.size(), 2u);
    EXPECT_EQ(phases[0]["phase"], "paused");
    EXPECT_EQ(phases[1]["phase"], "working");
}

// A press in the middle of the screen, with its length, the layer of the tap area and whether it
// should hire.
struct TapCase {
    const char* what;
    int framesHeld;  // of 0.05 s
    int tapLayer;
    bool hires;
};

TEST_F(GymManagerTest, AShortTapOnTheAssistantAsksForAHire) {
    const TapCase cases[] = {
        {"released after 0.2 s", 4, GUEST_UI, true},
        {"released after 0.25 s", 5, GUEST_UI, false},
        {"a tap area off the tap layer", 2, 0, false},
    };
    // Init is not called: the tap needs only the camera and the assistant, and UpdatePhase returns
    // at once without a queue.
    GameHandleMeta& meta = MakeManager();
    for (const TapCase& c : cases) {
        AuPair& auPair = MakeAssistant(meta, c.tapLayer);
        StepFrame();
        Engine::Input::PointerDown(0, {Engine::Screen::Width() / 2.0f, Engine::Screen::Height() / 2.0f});
        // The press is seen on the first of these frames and the release on the one after them, so
        // the measured length is framesHeld x 0.05 s: 4 frames make 0.2, just within the limit,
        // and 5 make 0.25.
        StepFrames(c.framesHeld, 0.05f);
        Engine::Input::PointerUp(0);
        StepFrame(0.05f);
        // The first hire is free: it is granted at once.
        EXPECT_EQ(auPair.IsAds() || auPair.IsBuy(), c.hires) << c.what;
        // Removed before the next case, whose assistant stands in the same place and would
        // otherwise share the ray with this one.
        Engine::Object::Destroy(&auPair.GetGameObject());
        StepFrame();
    }
    // Counted over all cases, so the long press and the tap off the layer did not even send a
    // request.
    EXPECT_EQ(GymLines("hire").size(), 1u);
}

TEST_F(GymManagerTest, TheNextEntryKnowsHowLongTheGymWasLeft) {
    GameHandleMeta* meta = &MakeManager();
    StepFrame();
    // Nothing has been stored yet, so the first visit has no record and its offline time is 0.
    EXPECT_FALSE(meta->HasSessionData());
    EXPECT_EQ(meta->GetDifferentTimeLastSession(), 0.0f);
    Leave(*meta);
    EXPECT_TRUE(Serializer::IsFileExist(GameHandleMeta::DATA_SESSION_END));

    // The clock moves between two managers, as it would while the gym is closed. The second one
    // loads the record that the first left behind.
    Clock().Advance(90.0);
    meta = &MakeManager();
    StepFrame();
    EXPECT_TRUE(meta->HasSessionData());
    EXPECT_NEAR(meta->GetDifferentTimeLastSession(), 90.0f, 0.1f);
    Leave(*meta);

    // The phone's clock turned back an hour: no offline time, never a negative one.
    Clock().SetUtc(Engine::Clock::UtcNow().AddSeconds(-3600.0));
    meta = &MakeManager();
    StepFrame();
    // The record now lies about 3600 seconds in the future, and the negative difference is cut to
    // 0.
    EXPECT_EQ(meta->GetDifferentTimeLastSession(), 0.0f);
    Leave(*meta);
}

TEST_F(GymManagerTest, ThePauseOfTheAppSavesTheLeavingTime) {
    GameHandleMeta& meta = MakeManager();
    StepFrame();
    // Moves the time away from the manager's creation, so a record stamped then would miss the
    // expected value by 30 seconds.
    Clock().Advance(30.0);
    const Engine::DateTime paused = Engine::Clock::UtcNow();
    Engine::Application::SetPause(true);
    StepFrame();
    Engine::Application::SetPause(false);
    // Read from the storage directly, because the manager's own copy still holds what it loaded at
    // creation.
    auto saved = Serializer::Load<SessionData>(GameHandleMeta::DATA_SESSION_END);
    ASSERT_TRUE(saved);
    EXPECT_EQ(saved->TimeEnd.Kind(), Engine::DateTimeKind::Utc);
    EXPECT_NEAR(saved->TimeEnd.SecondsSince(paused), 0.0, 0.1);
    ASSERT_FALSE(GymLines("save").empty());
    // This field carries the result of the write, so the line also shows that the save succeeded.
    EXPECT_EQ(GymLines("save").back()["saved"], true);
    (void)meta;
}

TEST_F(GymManagerTest, TheBuildingLabelNeedsABuild) {
    struct LabelCase {
        bool building, money, ads;
        const char* label;
    };
    // The first row has both payment flags set without a build, and the last a build with neither
    // flag. Both must give "no".
    const LabelCase cases[] = {{false, true, true, "no"},
                               {true, true, true, "money+ads"},
                               {true, true, false, "money"},
                               {true, false, true, "ads"},
                               {true, false, false, "no"}};
    // One manager serves all rows, since each row sets all three flags the label depends on.
    GameHandleMeta& meta = MakeManager();
    for (const LabelCase& c : cases) {
        meta.SetIsBuilding(c.building);
        meta.SetIsMoneyBuild(c.money);
        meta.SetIsAdsBuild(c.ads);
        EXPECT_EQ(meta.GetStateBuildingAnalytics(), c.label) << c.building << c.money << c.ads;
    }
}

}  // namespace
