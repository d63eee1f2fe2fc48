#pragma once
// The money packs lying in the gym (one per gym scene; Instance() is the one
// created last, null once it is destroyed). Every pack a machine pays is
// recorded here and saved at once in "DataDollar" (SaveDollarsDatas), so the
// packs are still there at the next visit; a collected pack's record goes.
//
// The file is loaded when the storage is created, before the gym model is
// built, so whatever the model pays while it is built (saved trainings put
// back, the offline reckoning) is added to the packs already saved instead of
// replacing them. Init() then lays out a pack for every record that has none
// yet (packs a machine paid meanwhile lie at their machine already).
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"
#include "engine/scene/SceneSingleton.h"
#include "engine/scene/Transform.h"
#include "gym/BunchOfMoneyInfo.h"
#include "gym/Dolars_FX.h"
#include "gym/SaveDollarsDatas.h"

class BunchOfMoneyStorage : public Engine::Behaviour {
public:
    static constexpr const char* DATA_DOLLAR_SAVE = "DataDollar";

    // A pack was recorded (assistants go collecting).
    static inline Engine::Event<> OnDollarGround;
    // A pack's record was removed.
    static inline Engine::Event<const DollarData&> OnDollarTake;

    // Set in the scene: the template of a restored pack (its root or a child has a Dolars_FX).
    std::string _pfMoney;

    static BunchOfMoneyStorage* Instance() { return Engine::SceneSingleton<BunchOfMoneyStorage>::Current(); }

    // Lays out the recorded packs that have none yet, as children of the storage.
    void Init();
    // Records a pack and saves; a record at the origin (height 0 or 0.1) is ignored.
    void AddDollar(const DollarData& data);
    // Removes the first record with the same guid, when there is one, and saves.
    void RemoveDollar(const DollarData& data);
    // The first restored pack of that machine still lying there (not collected), or null.
    Engine::Transform* GetDollar(int id) const;
    BunchOfMoneyInfo GetCountId(int idMoney) const;
    SaveDollarsDatas* GetSaveData() const { return _saveData.get(); }
    void SetSaveData(SaveDollarsDatas data);
    // Writes the file (an empty record when none is loaded).
    void SaveData();
    // Reads the file; a missing or damaged one leaves no record.
    void LoadData();
    // Raises OnDollarGround when a pack is recorded.
    void ToCheckDollarGround();
    const std::vector<Engine::Ref<Dolars_FX>>& RestoredPacks() const { return _dollarFx; }

    void Awake() override;
    void OnDestroy() override;

private:
    std::vector<Engine::Ref<Dolars_FX>> _dollarFx;
    std::shared_ptr<SaveDollarsDatas> _saveData;
};
