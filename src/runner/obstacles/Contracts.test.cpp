// A level object may carry several contracts; each is found on its object by interface.
#include <gtest/gtest.h>

#include "engine/scene/Behaviour.h"
#include "engine/scene/GameObject.h"
#include "engine/testing/EngineTest.h"
#include "runner/obstacles/IEnemy.h"
#include "runner/obstacles/IFinish.h"
#include "runner/obstacles/IJumping.h"
#include "runner/obstacles/IObstacle.h"
#include "runner/obstacles/IPositiveObstacle.h"
#include "runner/obstacles/ISneak.h"
#include "runner/obstacles/ISubjects.h"
#include "runner/obstacles/IWall.h"

namespace {
// A burger that is also a finish line, to check lookup by interface.
struct BurgerFinish : Engine::Behaviour, ISubjects, IFinish {
    ::EatType type = ::EatType::Burger;
    bool finished = false;
    // A fixed value other than zero shows that the call through the interface reached this
    // override.
    int TakeSubject() override { return 2; }
    ::EatType EatType() const override { return type; }
    void SetEatType(::EatType value) override { type = value; }
    void OnFinishGame() override { finished = true; }
};
class ContractsTest : public Engine::Testing::EngineTest {};
}  // namespace

// Puts one component with two contracts on an object, looks it up through each, then checks the
// defaults of the plain records and two enum numbers.
TEST_F(ContractsTest, ContractsAreFoundByInterfaceAndRecordsStartEmpty) {
    auto* go = Engine::GameObject::Create("Burger");
    go->AddComponent<BurgerFinish>();
    ISubjects* subject = go->GetComponent<ISubjects>();
    ASSERT_NE(subject, nullptr);
    EXPECT_EQ(subject->TakeSubject(), 2);
    EXPECT_EQ(subject->EatType(), ::EatType::Burger);
    ASSERT_NE(go->GetComponent<IFinish>(), nullptr);
    // Contracts the component does not inherit must give null, or lookup would match any
    // behaviour.
    EXPECT_EQ(go->GetComponent<IEnemy>(), nullptr);
    EXPECT_EQ(go->GetComponent<IWall>(), nullptr);
    // Called through the interface but read back through the concrete type, which shows that both
    // lookups end at the same component.
    go->GetComponent<IFinish>()->OnFinishGame();
    EXPECT_TRUE(go->GetComponent<BurgerFinish>()->finished);

    // Callers fill in only some fields of these records, so the untouched ones must start from
    // known values.
    ObstaclePosition way;
    EXPECT_EQ(way.TypeObstacle, TypeObstaclePositiv::Beam);
    EXPECT_TRUE(way.MultiplyEnd.empty());
    EXPECT_EQ(way.dataProvider, nullptr);
    EnemyFightByPlayer fight;
    EXPECT_EQ(fight.TypeFightAss, ::TypeFightAss::None);
    EXPECT_FALSE(fight.IsDeath);
    InfoSneak sneak;
    EXPECT_EQ(sneak.SpeedAnimation, 0.0f);
    // The enum has gaps, so the number is not the position: Dumbbell_1 is the eighth entry but has
    // the value 14.
    EXPECT_EQ(int(EatType::Dumbbell_1), 14);
    EXPECT_EQ(int(JumpView::HoleStack), 3);
}
