// Money drops: a machine's pile making packs and growing the last one, the
// packs surviving a reload of the gym and paying once when collected by the
// player or an assistant, the saved packs kept when the gym pays while it is
// built, and the records never stored.
#include "gym/BunchOfMoney.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "core/saves/Serializer.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/SphereCollider.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/Templates.h"
#include "engine/testing/LogCapture.h"
#include "gym/AuPair.h"
#include "gym/BunchOfMoneyStorage.h"
#include "gym/GameHandleMeta.h"
#include "gym/GymTestContent.h"
#include "gym/PlayerMetaController.h"

using Engine::GameObject;
using Modules::Saves::Saves;
using Modules::Saves::Serializer;

namespace {

constexpr const char* PACK = "Test/DollarPack";
// Equals _moneyCompleted in the config that SetUp passes; change the two together.
constexpr int INCOME = 15;

// Runs each test against a real save file and scenes built by hand. A reload is played by Leave
// followed by MakeGym: the scene's objects go, while the saved records and the registered template
// stay.
class MoneyTest : public GymTestContent {
protected:
    void SetUp() override {
        // A configured 3 gives the pile a limit of 2, so the third payment is the first to grow a
        // pack.
        SetUpGym(R"({"_maxPackMoney": 3, "_moneyCompleted": 15})");
        Engine::Templates::Register(PACK, [](Engine::Scene& scene) {
            auto* root = GameObject::Create("DollarPack", &scene);
            // BunchOfMoney looks for a collider on the pack's own object to remake its volume
            // after a toss, so it sits on the root and not on a child.
            root->AddComponent<Engine::BoxCollider>().SetIsTrigger(true);
            auto& pack = root->AddComponent<Dolars_FX>();
            pack.tmp =
                &GameObject::CreateChild("Label", root->GetTransform())->AddComponent<Engine::TextMesh>();
            pack.dollarPlayerFX = GameObject::CreateChild("PlayerFX", root->GetTransform());
            pack.dollarPlayerFX->SetActive(false);
            return root;
        });
        // The currency is reached through static accessors and outlives a test, so it is zeroed
        // for the sums below to start from nothing.
        Saves::DollarCurrency().SetValue(0);
        Saves::DollarCurrencyFull().SetValue(0);
    }
    void TearDown() override {
        // Registration is global as well; the template must not stay behind for other tests.
        Engine::Templates::Unregister(PACK);
        GymTestContent::TearDown();
    }

    // A fresh gym scene: the manager, the storage and one machine's pile.
    BunchOfMoney& MakeGym() {
        // Numbered names keep a second gym of the same test apart from the first.
        _scene = &Engine::SceneManager::CreateScene("Gym" + std::to_string(++_scenes));
        Engine::SceneManager::SetActiveScene(_scene);
        auto& meta = GameObject::Create("GameHandleMeta", _scene)->AddComponent<GameHandleMeta>();
        meta._metaConfig.SetReference(Engine::AssetReference("Settings/MetaConfig"));
        _storage = &GameObject::Create("Storage", _scene)->AddComponent<BunchOfMoneyStorage>();
        _storage->_pfMoney = PACK;
        auto* machine = GameObject::Create("Bike", _scene);
        // Keeps the zone away from the world's origin: its nearest corner, at 4.5 and 4.5, is over
        // 6 units off, well outside NO_PACK_RADIUS, so a drawn place is not mistaken for a missing
        // one.
        machine->GetTransform().SetPosition({5.0f, 0.0f, 5.0f});
        auto& pile =
            GameObject::CreateChild("MoneyPile", machine->GetTransform())->AddComponent<BunchOfMoney>();
        pile.dollarsTemplate = PACK;
        pile.zone = &GameObject::CreateChild("Zone", machine->GetTransform())->GetTransform();
        auto* player = GameObject::Create("PlayerMeta", _scene);
        player->AddComponent<PlayerMetaController>();
        _player = &player->AddComponent<Engine::SphereCollider>();
        auto* assistant = GameObject::Create("AuPair", _scene);
        assistant->AddComponent<AuPair>();
        _assistant = &assistant->AddComponent<Engine::SphereCollider>();
        // Carries a collider but neither PlayerMetaController nor AuPair, so it stands for
        // whatever may not collect.
        _stranger = &GameObject::Create("Guest", _scene)->AddComponent<Engine::SphereCollider>();
        return pile;
    }
    // Unloading is asynchronous, so frames are stepped to let it finish before the next gym is
    // built.
    void Leave() {
        Engine::SceneManager::UnloadSceneAsync(_scene);
        StepFrames(2);
    }
    // Calls Init before each payment, so the pile's count comes from the storage's records every
    // time and not from what the pile remembers.
    static void Pay(BunchOfMoney& pile, bool isFX = false) {
        pile.Init(7);
        pile.Play(isFX);
    }
    // Reads the file through Serializer instead of asking the storage, so the tests see what was
    // really written. A load that yields nothing counts as an empty list.
    static std::vector<DollarData> Saved() {
        auto saved = Serializer::Load<SaveDollarsDatas>(BunchOfMoneyStorage::DATA_DOLLAR_SAVE);
        return saved ? saved->DollarDataList : std::vector<DollarData>{};
    }
    // Passing false leaves inactive packs out, so a collected pack that is switched off no longer
    // counts as lying.
    static std::vector<Dolars_FX*> Lying() {
        std::vector<Dolars_FX*> packs;
        for (Dolars_FX* pack : GameObject::FindObjectsOfType<Dolars_FX>(false)) packs.push_back(pack);
        return packs;
    }

    // These point into the gym built last. MakeGym sets them again, and after Leave they must not
    // be used until it has.
    Engine::Scene* _scene = nullptr;
    int _scenes = 0;
    BunchOfMoneyStorage* _storage = nullptr;
    Engine::Collider* _player = nullptr;
    Engine::Collider* _assistant = nullptr;
    Engine::Collider* _stranger = nullptr;
};

// Counts 0 and 1 make two packs, one tossed and one placed; count 2 reaches the limit and grows
// the second from 15 to 30. The growth adds a third record, so there are more records than packs.
TEST_F(MoneyTest, TwoPacksThenTheLastOneGrowsAndItsEarlierRecordStays) {
    BunchOfMoney& pile = MakeGym();
    StepFrame();
    Pay(pile, true);
    Pay(pile);
    ASSERT_EQ(Lying().size(), 2u);
    Dolars_FX* second = pile.dollars.Get();
    EXPECT_EQ(second->Income, INCOME);
    const std::string firstId = second->Guid;
    // Longer than TOSS_SECONDS, so the first pack's toss is over before the next payment.
    StepSeconds(1.0f);
    Pay(pile);
    EXPECT_EQ(Lying().size(), 2u) << "the third payment grows the second pack";
    EXPECT_EQ(second->Income, 2 * INCOME);
    EXPECT_NE(second->Guid, firstId) << "a grown pack gets a new id";
    const std::vector<DollarData> saved = Saved();
    ASSERT_EQ(saved.size(), 3u);
    for (const DollarData& d : saved) {
        EXPECT_EQ(d.idTraining, 7);
        EXPECT_FLOAT_EQ(d.positionDollar.y, BunchOfMoney::HEIGHT);
        // Taken back into the zone's space, each place must lie within half a unit of the centre;
        // the small margin allows for float rounding in the two transforms.
        const Engine::Vector3 local =
            pile.zone->InverseTransformPoint(Engine::Vector3{d.positionDollar.x, 0.1f, d.positionDollar.z});
        EXPECT_LE(std::abs(local.x), 0.5f + 1e-4f) << "on the zone";
        EXPECT_LE(std::abs(local.z), 0.5f + 1e-4f);
    }
    EXPECT_EQ(saved[1].guid, firstId);
    EXPECT_EQ(saved[2].Cost, 2 * INCOME);

    // Collecting the grown pack pays one income (kept as listed), and its earlier record stays.
    second->OnTriggerEnter(*_player);
    EXPECT_EQ(Saves::DollarCurrency().Value(), INCOME);
    EXPECT_EQ(Saves::DollarCurrencyFull().Value(), INCOME);
    EXPECT_EQ(second->tmp->GetText(), "30$");
    // Only the record under the grown pack's current id is removed, which takes the list from
    // three to two.
    ASSERT_EQ(Saved().size(), 2u);
    EXPECT_EQ(Saved()[1].guid, firstId);
}

// The second gym must rebuild both packs from the file alone, with the same ids, incomes and
// places. Collection then has to pay, raise its event and drop the record once for each pack,
// however often a pack is touched.
TEST_F(MoneyTest, PacksSurviveAReloadAndPayOnceWhenCollected) {
    BunchOfMoney& pile = MakeGym();
    StepFrame();
    Pay(pile);
    Pay(pile);
    // Copied before leaving, as the list shrinks with each collection and the ids are still needed
    // for comparison afterwards.
    const std::vector<DollarData> before = Saved();
    ASSERT_EQ(before.size(), 2u);
    Leave();

    MakeGym();
    StepFrame();
    // The storage lays out its packs in Init, which the test has to call itself after the first
    // frame.
    _storage->Init();
    ASSERT_EQ(_storage->RestoredPacks().size(), 2u);
    std::vector<Dolars_FX*> packs = Lying();
    ASSERT_EQ(packs.size(), 2u);
    // Comparing by index also checks that the restored packs keep the order of the records.
    for (size_t i = 0; i < before.size(); ++i) {
        const Dolars_FX& pack = *_storage->RestoredPacks()[i];
        EXPECT_EQ(pack.Guid, before[i].guid);
        EXPECT_EQ(pack.Income, INCOME);
        EXPECT_EQ(pack.GetTransform().Position(), Engine::Vector3(before[i].positionDollar));
    }

    // Anything else passes through; the player and an assistant each collect one, once.
    std::vector<std::string> taken;
    auto heard =
        BunchOfMoneyStorage::OnDollarTake.Subscribe([&](const DollarData& d) { taken.push_back(d.guid); });
    Dolars_FX& first = *_storage->RestoredPacks()[0];
    Dolars_FX& second = *_storage->RestoredPacks()[1];
    first.OnTriggerEnter(*_stranger);
    EXPECT_EQ(Saves::DollarCurrency().Value(), 0);
    first.OnTriggerEnter(*_player);
    first.OnTriggerEnter(*_player);
    first.OnTriggerEnter(*_assistant);
    EXPECT_EQ(Saves::DollarCurrency().Value(), INCOME) << "paid once";
    EXPECT_FALSE(first.GetGameObject().ActiveSelf());
    EXPECT_TRUE(first.dollarPlayerFX->ActiveSelf());
    second.OnTriggerEnter(*_assistant);
    EXPECT_EQ(Saves::DollarCurrency().Value(), 2 * INCOME) << "an assistant's collection pays the same";
    EXPECT_EQ(second.tmp->GetText(), "") << "no label for an assistant";
    // Two ids in order of collection: the stranger's touch and the repeated touches of the first
    // pack add nothing.
    EXPECT_EQ(taken, (std::vector<std::string>{before[0].guid, before[1].guid}));
    EXPECT_TRUE(Saved().empty());
    // Time for the collected packs to shrink; the second search includes inactive objects, so it
    // tells destroyed from merely hidden.
    StepSeconds(1.0f);
    EXPECT_TRUE(Lying().empty());
    EXPECT_TRUE(GameObject::FindObjectsOfType<Dolars_FX>(true).empty()) << "destroyed once shrunk";
}

// What the gym pays while it is built (before the storage lays out its packs)
// is added to the saved packs, and each pack lies there once.
TEST_F(MoneyTest, PaymentsWhileTheGymIsBuiltKeepTheSavedPacks) {
    BunchOfMoney& pile = MakeGym();
    StepFrame();
    Pay(pile);
    Leave();

    BunchOfMoney& again = MakeGym();
    again.Init(7);
    again.Play(false);  // before the pile's first frame and before Init of the storage
    // A storage that started an empty list on its first AddDollar would leave one record here and
    // lose the earlier visit's pack.
    ASSERT_EQ(Saved().size(), 2u) << "the saved pack is kept";
    _storage->Init();
    EXPECT_EQ(Lying().size(), 2u) << "one pack per record";
    // Of the two packs only the one from the earlier visit is restored; the one just paid already
    // lies in the scene and must not be made twice.
    EXPECT_EQ(_storage->RestoredPacks().size(), 1u);
}

// Checks both sides of the storage's origin test, then a file that can't be read. The event
// counter spans both gyms, so it also shows that the damaged one raises nothing.
TEST_F(MoneyTest, RecordsAtTheOriginAndDamagedFilesLeaveNoPacks) {
    MakeGym();
    int grounds = 0;
    auto heard = BunchOfMoneyStorage::OnDollarGround.Subscribe([&] { ++grounds; });
    // Ignored with or without the usual height of 0.1, and also at a z of 0.000001; the record at
    // 0.001 further down is kept, so the tolerance lies between the two.
    for (const Engine::Vector3 at : {Engine::Vector3{0.0f, 0.1f, 0.0f}, Engine::Vector3{0.0f, 0.0f, 0.0f},
                                     Engine::Vector3{0.0f, 0.1f, 0.000001f}}) {
        DollarData d;
        d.guid = "origin";
        d.positionDollar = at;
        _storage->AddDollar(d);
    }
    EXPECT_TRUE(_storage->GetSaveData()->DollarDataList.empty());
    EXPECT_EQ(grounds, 0);
    DollarData d;
    d.guid = "near";
    d.positionDollar = Engine::Vector3{0.0f, 0.1f, 0.001f};
    _storage->AddDollar(d);
    EXPECT_EQ(Saved().size(), 1u);
    EXPECT_EQ(grounds, 1);
    // With a record present the check raises the event again without adding anything.
    _storage->ToCheckDollarGround();
    EXPECT_EQ(grounds, 2);
    Leave();

    // Written after the first gym has gone and before the next is made, so the new storage meets
    // the damaged file when it loads.
    std::ofstream(Serializer::PathOf(BunchOfMoneyStorage::DATA_DOLLAR_SAVE), std::ios::binary) << "damaged";
    Engine::Testing::LogCapture log;
    MakeGym();
    StepFrame();
    _storage->Init();
    _storage->ToCheckDollarGround();
    EXPECT_EQ(_storage->GetSaveData(), nullptr);
    EXPECT_TRUE(Lying().empty());
    EXPECT_EQ(grounds, 2);
    EXPECT_GE(log.CountAtLeast(Engine::LogLevel::Warning), 1);
}

// The fixture does not register this template name, so making the pack fails inside PlayStep. Play
// catches the exception and logs an error, and since the record and the count come after that
// step, neither changes.
TEST_F(MoneyTest, APackTemplateWithoutAPackDropsThePayment) {
    BunchOfMoney& pile = MakeGym();
    StepFrame();
    pile.dollarsTemplate = "Test/Nothing";
    Engine::Testing::LogCapture log;
    Pay(pile);
    EXPECT_EQ(pile.CurrentPack(), 0) << "not counted";
    EXPECT_TRUE(Saved().empty());
    EXPECT_GE(log.CountAtLeast(Engine::LogLevel::Error), 1);
}

}  // namespace
