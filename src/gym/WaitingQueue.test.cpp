// The waiting queue with real guests walking in a scene: seats taken by the
// swap rule, the seat ring turning when the head leaves, the head going
// straight on while a water-machine spot is free, the water queue moving up
// on its timers, a full queue, and the seats added and removed by hand.
#include "gym/WaitingQueue.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Time.h"
#include "engine/scene/GameObject.h"
#include "engine/testing/EngineTest.h"
#include "gym/Guest.h"

using Engine::GameObject;
using Engine::Vector3;

namespace {

class WaitingQueueTest : public Engine::Testing::EngineTest {
protected:
    // Seats along +x at 2, 4, 6...; the entrance at the origin.
    std::unique_ptr<WaitingQueue> MakeQueue(int seats, int spots) {
        std::vector<QueueInfo> seatList;
        for (int i = 0; i < seats; ++i) {
            auto* seat = GameObject::Create("Seat" + std::to_string(i));
            seat->GetTransform().SetPosition({2.0f * float(i + 1), 0.0f, 0.0f});
            seatList.push_back({&seat->GetTransform(), &seat->GetTransform()});
            _seats.push_back(seat->GetTransform().Position());
        }
        std::vector<Vector3> spotList;
        for (int i = 0; i < spots; ++i) spotList.push_back({0.0f, 0.0f, 10.0f + float(i)});
        auto* entrance = GameObject::Create("Entrance");
        return std::make_unique<WaitingQueue>(entrance->GetScene(), std::move(seatList), std::move(spotList),
                                              &entrance->GetTransform());
    }
    // A guest standing `distance` units from the entrance along -z.
    std::shared_ptr<ControllerGuest> MakeGuest(float distance) {
        auto* go = GameObject::Create("Guest" + std::to_string(_guests++));
        go->GetTransform().SetPosition({0.0f, 0.0f, -distance});
        return std::make_shared<ControllerGuest>(go->AddComponent<Guest>());
    }
    // The seat index the guest stands at, -1 if none.
    int SeatOf(const ControllerGuest& guest) const {
        const Vector3 at = guest.GetGuest()->GetTransform().Position();
        for (size_t i = 0; i < _seats.size(); ++i)
            if (Vector3::Distance(at, _seats[i]) < 0.01f) return int(i);
        return -1;
    }

    std::vector<Vector3> _seats;
    int _guests = 0;
};

TEST_F(WaitingQueueTest, GuestsTakeSeatsByTheSwapRule) {
    struct Case {
        const char* what;
        std::vector<float> distances;  // from the entrance, in the order the guests are added
        std::vector<int> seats;        // the seat each guest ends at
    };
    const Case cases[] = {
        {"guests arriving in order", {1.0f, 2.0f, 3.0f}, {0, 1, 2}},
        {"the third overtakes the second, still walking", {1.0f, 6.0f, 2.0f}, {0, 2, 1}},
        {"a seated guest is never overtaken", {2.0f, 3.0f, 0.5f}, {1, 2, 0}},
    };
    for (const Case& c : cases) {
        _seats.clear();
        auto queue = MakeQueue(3, 0);
        std::vector<std::shared_ptr<ControllerGuest>> guests;
        for (float d : c.distances) {
            guests.push_back(MakeGuest(d));
            queue->AddGuest(guests.back());
        }
        StepSeconds(12.0f);
        for (size_t i = 0; i < guests.size(); ++i)
            EXPECT_EQ(SeatOf(*guests[i]), c.seats[i]) << c.what << ", guest " << i + 1;
        for (const auto& entry : queue->GuestAIList())
            EXPECT_TRUE(entry->IsWaitingInMiddleOfQueue()) << c.what;
    }
}

TEST_F(WaitingQueueTest, TheHeadLeavingTurnsTheSeatRing) {
    auto queue = MakeQueue(3, 0);
    auto first = MakeGuest(1.0f), second = MakeGuest(2.0f);
    queue->AddGuest(first);
    queue->AddGuest(second);
    StepSeconds(8.0f);

    EXPECT_EQ(queue->GetFirstInQueue(), first);
    ASSERT_EQ(queue->GuestAIBottleList().size(), 1u);
    EXPECT_EQ(queue->GuestAIBottleList()[0]->GetGuest(), first);
    // The seats are now [B, C, A]: the second guest keeps B, the next new guest gets C.
    ASSERT_EQ(queue->PositionList().size(), 3u);
    EXPECT_EQ(queue->PositionList()[0].transformQueue->Position(), _seats[1]);
    EXPECT_EQ(queue->PositionList()[2].transformQueue->Position(), _seats[0]);
    auto third = MakeGuest(1.0f);
    queue->AddGuest(third);
    StepSeconds(8.0f);
    EXPECT_EQ(SeatOf(*second), 1);
    EXPECT_EQ(SeatOf(*third), 2);
}

TEST_F(WaitingQueueTest, TheHeadGoesStraightOnWhileASpotIsFree) {
    auto queue = MakeQueue(3, 1);
    int calls = 0;
    auto token = queue->OnGuestArrivedAtFrontOfQueueBottle.Subscribe([&] { ++calls; });
    auto first = MakeGuest(1.0f);
    queue->AddGuest(first);
    StepSeconds(4.0f);
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(SeatOf(*first), -1) << "it did not walk to its seat";

    // Once the only spot is taken, the next guest walks to its seat and waits there.
    EXPECT_EQ(queue->GetFirstInQueue(), first);
    EXPECT_FALSE(queue->IsGuestFirst(*queue->GuestAIBottleList()[0]));
    auto second = MakeGuest(1.0f);
    queue->AddGuest(second);
    StepSeconds(6.0f);
    EXPECT_EQ(SeatOf(*second), 1) << "the ring turned: the head seat is now B";
    EXPECT_EQ(calls, 2) << "the head raises the event on reaching its seat";
    // The spot frees: the head of the water queue becomes a bottle holder and leaves for a machine.
    queue->ClearGuestBottle();
    queue->ClearGuestQueue(*first);
    EXPECT_TRUE(queue->GuestAIBottleListOther().empty());
    EXPECT_EQ(queue->GetFirstInQueue(), second);
    EXPECT_EQ(queue->GetFirstBottleInQueue(), second);
}

TEST_F(WaitingQueueTest, TheWaterQueueMovesUpOneGuestAfterAnother) {
    auto queue = MakeQueue(3, 2);
    std::vector<std::shared_ptr<ControllerGuest>> guests;
    for (float d : {1.0f, 2.0f, 3.0f}) {
        guests.push_back(MakeGuest(d));
        queue->AddGuest(guests.back());
    }
    StepSeconds(10.0f);
    for (int i = 0; i < 3; ++i) queue->GetFirstInQueue();
    ASSERT_EQ(queue->GuestAIBottleList().size(), 3u);

    std::vector<float> moved;
    std::vector<bool> relocating;
    int fronts = 0, done = 0;
    auto t1 =
        queue->OnGuestRelocatePositionForWater.Subscribe([&](const GuestRelocatePositionForWaterArgs& a) {
            moved.push_back(Engine::Time::GameTime());
            relocating.push_back(queue->IsRelocate());
            EXPECT_EQ(a.guestWaiting->GetGuestPosition(), a.position);
        });
    auto t2 =
        queue->OnGuestArrivedAtFrontOfQueueForWater.Subscribe([&](const GuestArrivedAtQueueForWaterArgs& a) {
            ++fronts;
            EXPECT_EQ(a.guestWaiting, queue->GuestAIBottleList()[0].get());
        });
    const float start = Engine::Time::GameTime();
    queue->RelocateBottleAllGuest([&] { ++done; });
    EXPECT_TRUE(queue->IsRelocate());
    EXPECT_EQ(queue->GetFirstInQueue(), nullptr) << "nobody is taken while the water queue moves up";
    StepSeconds(0.6f);
    EXPECT_TRUE(queue->IsRelocate());
    StepSeconds(1.0f);
    ASSERT_EQ(moved.size(), 3u);
    // The step is 0.5 s (the settings' default); the guests move at 0, 1 and 2 steps.
    for (size_t i = 0; i < 3; ++i) EXPECT_NEAR(moved[i] - start, 0.5f * float(i), 0.05f) << "guest " << i + 1;
    EXPECT_EQ(relocating, (std::vector<bool>{true, true, true}));
    EXPECT_FALSE(queue->IsRelocate());
    EXPECT_EQ(fronts, 1);
    EXPECT_EQ(done, 1);
    // Two spots: the second and third guests are both given the last one.
    EXPECT_EQ(queue->GuestAIBottleList()[0]->GetGuestPosition(), (Vector3{0.0f, 0.0f, 10.0f}));
    EXPECT_EQ(queue->GuestAIBottleList()[2]->GetGuestPosition(), (Vector3{0.0f, 0.0f, 11.0f}));
}

TEST_F(WaitingQueueTest, TheWaterQueueEndsItsMoveUpWhenNoGuestIsLeftToMove) {
    struct Case {
        const char* what;
        int seated;   // guests seated before they are taken (the rest still walk to the entrance)
        int walking;  // guests taken while still walking: they get no move
        bool leave;   // every guest leaves the water queue before the moves are due
        bool endsAtOnce;
    };
    const Case cases[] = {
        {"nobody can move", 0, 2, false, true},
        {"the last guest cannot move", 1, 2, false, false},
        {"the water queue empties while it moves up", 2, 0, true, false},
    };
    for (const Case& c : cases) {
        auto queue = MakeQueue(4, 3);
        std::vector<std::shared_ptr<ControllerGuest>> guests;
        for (int i = 0; i < c.seated; ++i) {
            guests.push_back(MakeGuest(1.0f + float(i)));
            queue->AddGuest(guests.back());
        }
        StepSeconds(10.0f);
        for (int i = 0; i < c.walking; ++i) {
            guests.push_back(MakeGuest(50.0f));
            queue->AddGuest(guests.back());
        }
        for (size_t i = 0; i < guests.size(); ++i) queue->GetFirstInQueue();
        ASSERT_EQ(queue->GuestAIBottleList().size(), guests.size()) << c.what;
        int done = 0;
        queue->RelocateBottleAllGuest([&] { ++done; });
        if (c.leave)
            for (const auto& guest : guests) {
                queue->ClearGuestBottle();
                queue->ClearGuestQueue(*guest);
            }
        EXPECT_EQ(queue->IsRelocate(), !c.endsAtOnce) << c.what;
        StepSeconds(0.5f * float(guests.size()) + 0.2f);
        EXPECT_FALSE(queue->IsRelocate()) << c.what << ": the water machine takes guests again";
        EXPECT_EQ(done, 1) << c.what;
    }
}

TEST_F(WaitingQueueTest, AFullQueueRefusesGuests) {
    struct Case {
        int seated, water, holders;
        bool full;
    };
    // Four seats, two spots.
    const Case cases[] = {
        {3, 0, 0, false}, {4, 0, 0, true}, {2, 2, 1, false}, {2, 2, 2, true}, {0, 3, 3, true},
    };
    GameObject::Create("Waiting")->SetTag(Guest::TAG);
    for (const Case& c : cases) {
        auto queue = MakeQueue(4, 2);
        for (int i = 0; i < c.seated + c.water + c.holders; ++i) queue->AddGuest(MakeGuest(50.0f));
        for (int i = 0; i < c.water + c.holders; ++i) queue->GetFirstInQueue();
        for (int i = 0; i < c.holders; ++i) queue->ClearGuestBottle();
        const std::string what = std::to_string(c.seated) + " seated, " + std::to_string(c.water) +
                                 " water, " + std::to_string(c.holders) + " holders";
        EXPECT_EQ(queue->IsFullQueue(), c.full) << what;
        EXPECT_EQ(queue->CanAddGuest(), c.seated < 4) << what;
    }
}

TEST_F(WaitingQueueTest, SeatsAddedByHandAreMarkedUntilTheyGo) {
    auto queue = MakeQueue(1, 1);
    auto* seat = GameObject::Create("Seat9");
    seat->GetTransform().SetPosition({0.0f, 0.0f, 5.0f});
    queue->AddPosition({&seat->GetTransform(), &seat->GetTransform()});
    ASSERT_EQ(queue->PositionList().size(), 2u);
    GameObject* marker = GameObject::Find("QueuePositionMarker");
    ASSERT_NE(marker, nullptr);
    EXPECT_EQ(marker->GetTransform().Position(), Vector3(0.0f, 0.3f, 5.0f));

    // Two guests fill both seats: the last seat stays.
    queue->AddGuest(MakeGuest(50.0f));
    queue->AddGuest(MakeGuest(50.0f));
    queue->RemovePosition();
    StepFrame();
    EXPECT_EQ(queue->PositionList().size(), 2u);
    EXPECT_NE(GameObject::Find("QueuePositionMarker"), nullptr);

    // The head leaves and the ring turns: the first seat is now the last one and goes.
    queue->GetFirstInQueue();
    queue->RemovePosition();
    StepFrames(2);
    ASSERT_EQ(queue->PositionList().size(), 1u);
    EXPECT_NE(GameObject::Find("QueuePositionMarker"), nullptr) << "its seat is still there";
    queue->GetFirstInQueue();
    queue->RemovePosition();
    StepFrames(2);
    EXPECT_TRUE(queue->PositionList().empty());
    EXPECT_EQ(GameObject::Find("QueuePositionMarker"), nullptr) << "the marker goes with its seat";
}

}  // namespace
