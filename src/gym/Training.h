#pragma once
// One training machine as the gym model sees it: the machine, the path a
// guest walks to it (its position is the path's end), and its entry in the
// save file "DataTraining". Every machine shares the one record
// (SaveDataTraining); a save rewrites the whole file. The entry found when the
// machine was made, or last reloaded, is kept (IsLoadSave); later saves do not
// change it.
#include <memory>
#include <optional>
#include <string>

#include "engine/camera/SmoothPath.h"
#include "engine/core/DateTime.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Transform.h"
#include "gym/BuildingComponent.h"
#include "gym/Facility.h"
#include "gym/SaveFacilityDatas.h"

class Training : public Facility {
public:
    // `nameDataSave` is the save file's name. Looks up the machine's entry in SaveDataTraining().
    Training(Jolvek::BuildingComponent* building, std::string nameDataSave, Engine::Transform* exitPosition);

    // Free for a guest: no guest, and the machine is built and not training (Open or Ready).
    bool IsEmpty() const override;
    // Lets the guest go: the machine is Ready and pays one money drop (its
    // effect when `isFX`), and its entry is removed.
    void ClearGuest(bool isFX) override;
    void ClearGuestLoad(bool isFX) { ClearGuest(isFX); }

    // Records the machine as busy from now, or since `seconds` ago, in place of its entry.
    void SaveData();
    void SaveData(int seconds);
    // Removes the machine's entry.
    void ClearData();
    // Reads the save file again: it becomes every machine's record, and the
    // machine's entry is kept (none when absent). A file that cannot be read changes nothing.
    void Reload();
    bool IsLoadSave() const { return _facilityData.has_value(); }
    // When the kept entry's training began, in UTC (only with IsLoadSave()).
    Engine::DateTime TimeStartBusy() const;

    void SetSmoothPath(Engine::SmoothPath* path);
    Engine::SmoothPath* GetSmoothPath() const { return guestPath.Get(); }
    Jolvek::BuildingComponent* Building() const { return _building.Get(); }
    Engine::Transform* ExitPosition() const { return _exitPosition.Get(); }
    // The machine object's name, the key of its entry.
    const std::string& Name() const { return _name; }

    // The record of all machines (null until loaded or first saved).
    static std::shared_ptr<SaveFacilityDatas>& SaveDataTraining() { return _saveData; }

    // While one lives, saves change the record in memory only; the last one
    // to end writes the file once (when anything changed).
    class SaveBatch {
    public:
        SaveBatch() { ++_batches; }
        ~SaveBatch();
        SaveBatch(const SaveBatch&) = delete;
        SaveBatch& operator=(const SaveBatch&) = delete;
    };

private:
    void Write(Engine::DateTime timeBusy);
    void SaveRecord();

    Engine::Ref<Engine::SmoothPath> guestPath;
    Engine::Ref<Jolvek::BuildingComponent> _building;
    std::string _nameDataSave;
    std::string _name;
    std::optional<FacilityData> _facilityData;
    Engine::Ref<Engine::Transform> _exitPosition;
    static inline std::shared_ptr<SaveFacilityDatas> _saveData;
    static inline int _batches = 0;
    // The file a batch has still to write, empty when nothing changed.
    static inline std::string _pendingFile;
};
