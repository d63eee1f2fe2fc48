/*
 * Gives the boss or arena enemy its skin and passes its fight values on to the fight panel. Start
 * picks the skin source by IsSelectedSkin: the saved battle record, or the list chosen by a saved
 * number. The fighting itself runs through shared calls such as InitHuman, Fight and PunchWith.
 */
#include "duels/JolvekEnemy.h"

#include "core/saves/Saves.h"
#include "core/saves/Serializer.h"
#include "duels/BattleInfoScene.h"
#include "duels/FightJolvekPanel.h"
#include "engine/core/Log.h"
#include "engine/scene/Timers.h"
#include "runner/AnimationState.h"

using Modules::Saves::Saves;

void JolvekEnemy::Start() {
    if (IsSelectedSkin) {
        // The record type is registered before the load that has to read it.
        BattleInfoScene::Register();
        if (auto battle = Modules::Saves::Serializer::Load<BattleInfoScene>(BattleName))
            LoadSkin(battle->SkinEnemy, true);
        else
            Engine::Log::Warning("The arena enemy has no battle record; it keeps its skin.");
    } else {
        SelectSkinForFinish();
    }
}

void JolvekEnemy::SelectSkinForFinish() {
    // Also guards the modulo below against a zero count.
    if (_skinsIds.empty()) {
        Engine::Log::Warning("Number of skins is zero.");
        return;
    }
    int count = int(_skinsIds.size());
    // Wraps any saved number into the list, negatives included. With 5 skins, 7 gives 2, and -2
    // gives (-2 + 5) % 5 = 3.
    int index = ((Saves::EnemySkinValue().Value() % count) + count) % count;
    const std::string& id = _skinsIds[size_t(index)];
    // The chosen id is saved as well, not just the number.
    Saves::EnemySkinSetup().SetValue(id);
    LoadSkin(id, false);
}

void JolvekEnemy::LoadSkin(const std::string& id, bool immediate) {
    if (CharacterSkinController* skins = _skinController.Get())
        skins->SetSkin(id, immediate, immediate, 1.0f, {});
}

void JolvekEnemy::Init(int health, float assGrow, FinishType finishType) {
    InitHuman(health, assGrow, finishType, _durationPalmStart, Engine::EnumValueName(AnimationState::Jolvo));
}

void JolvekEnemy::UpdateHp() {
    if (FightJolvekPanel* panel = FightJolvekPanel::Instance()) panel->UpdateEnemyFightHp(int(GetHealth()));
}

void JolvekEnemy::UpdateStockDamage(int stockDamage) {
    if (FightJolvekPanel* panel = FightJolvekPanel::Instance()) panel->UpdateEnemyDamageFight(stockDamage);
}

void JolvekEnemy::JolvekFight() {
    // The callback uses this, so the enemy is named as the timer's owner.
    Engine::Timers::After(_timeDurationFightEnemy, [this] { Fight(); },
                          {.scene = GetGameObject().GetScene(), .owner = this});
}

// The praise text goes only with the new punch, variant 1; variant 0 gets an empty text.
void JolvekEnemy::Punch() {
    if (_isNewPunch)
        PunchWith(1, _praiseText);
    else
        PunchWith(0, "");
}

void JolvekEnemy::PunchPalm() {
    SetTrigger(Engine::EnumValueName(AnimationState::Jolvo));
}
