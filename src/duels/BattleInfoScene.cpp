/*
 * Describes the battle record to the save-file format, so that Serializer can write and read it.
 * BattlePanel calls Register just before it saves the battle it shows.
 */
#include "duels/BattleInfoScene.h"

#include "engine/storage/RecordType.h"

void BattleInfoScene::Register() {
    using Engine::Field;
    Engine::RecordType<SceneName>::Register("Jolvo.SceneName");
    // Registered as a value type, unlike the battle record, which holds it as its BattleName
    // field.
    Engine::RecordType<LocalizedName>::Register(
        "Jolvo.LocalizedString",
        {Field("mTerm", &LocalizedName::mTerm),
         Field("mRTL_IgnoreArabicFix", &LocalizedName::mRTL_IgnoreArabicFix),
         Field("mRTL_ConvertNumbers", &LocalizedName::mRTL_ConvertNumbers),
         Field("m_DontLocalizeParameters", &LocalizedName::m_DontLocalizeParameters),
         Field("mRTL_MaxLineLength", &LocalizedName::mRTL_MaxLineLength)},
        {.valueType = true});
    // Comes last because NameScene and BattleName are of the two types registered above.
    Engine::RecordType<BattleInfoScene>::Register(
        "Jolvo.BattleInfoScene",
        {Field("NameScene", &BattleInfoScene::NameScene), Field("BattleName", &BattleInfoScene::BattleName),
         Field("CoastBattle", &BattleInfoScene::CoastBattle),
         Field("HealthEnemy", &BattleInfoScene::HealthEnemy),
         Field("DamageEnemy", &BattleInfoScene::DamageEnemy), Field("SkinEnemy", &BattleInfoScene::SkinEnemy),
         Field("NameEnemy", &BattleInfoScene::NameEnemy)});
}
