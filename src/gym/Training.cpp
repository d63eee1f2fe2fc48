/*
 * Tracks whether a gym machine is free and keeps its busy start time in a record shared by the
 * Training objects. The constructor copies the machine's entry if the record is already loaded;
 * Reload reads it from the file. Write and ClearData edit the record by name, then SaveRecord
 * writes the file at once or, during a SaveBatch, leaves that to the last batch's destructor.
 */
#include "gym/Training.h"

#include <utility>

#include "core/saves/Serializer.h"
#include "engine/core/Clock.h"
#include "engine/scene/GameObject.h"

using Modules::Saves::Serializer;

Training::Training(Jolvek::BuildingComponent* building, std::string nameDataSave,
                   Engine::Transform* exitPosition)
    : _building(building), _nameDataSave(std::move(nameDataSave)), _exitPosition(exitPosition) {
    // Must come before the lookup below, which uses the name as its key.
    if (building) _name = building->GetGameObject().Name();
    if (_saveData)
        if (const FacilityData* entry = _saveData->Find(_name)) _facilityData = *entry;
}

bool Training::IsEmpty() const {
    if (guest) return false;
    const Jolvek::BuildingComponent* building = _building.Get();
    const Jolvek::Builnding* view = building ? building->Builnding() : nullptr;
    return view &&
           (view->state == Jolvek::Builnding::State::Open || view->state == Jolvek::Builnding::State::Ready);
}

void Training::ClearGuest(bool isFX) {
    guest = nullptr;
    if (Jolvek::BuildingComponent* building = _building.Get()) building->ClearGuest(isFX);
    ClearData();
}

void Training::SaveData() {
    Write(Engine::Clock::UtcNow());
}

void Training::SaveData(int seconds) {
    // Moves the start back: 30 seconds at 12:00:30 records 12:00:00.
    Write(Engine::Clock::UtcNow().AddSeconds(-double(seconds)));
}

void Training::Write(Engine::DateTime timeBusy) {
    if (!_saveData) _saveData = std::make_shared<SaveFacilityDatas>();
    // Dropping the old entry first keeps the push below from leaving two under one name.
    _saveData->Remove(_name);
    _saveData->facilityDataList.push_back({_name, timeBusy});
    SaveRecord();
}

void Training::ClearData() {
    if (!_saveData) _saveData = std::make_shared<SaveFacilityDatas>();
    _saveData->Remove(_name);
    SaveRecord();
}

void Training::SaveRecord() {
    if (_batches > 0) {
        _pendingFile = _nameDataSave;
        return;
    }
    SaveFacilityDatas::Register();
    Serializer::Save(_nameDataSave, *_saveData);
}

Training::SaveBatch::~SaveBatch() {
    if (--_batches > 0 || _pendingFile.empty()) return;
    // Emptying the pending name here means a later batch without changes writes nothing.
    const std::string file = std::exchange(_pendingFile, std::string());
    if (!_saveData) return;
    SaveFacilityDatas::Register();
    Serializer::Save(file, *_saveData);
}

void Training::Reload() {
    SaveFacilityDatas::Register();
    const auto loaded = Serializer::Load<SaveFacilityDatas>(_nameDataSave);
    if (!loaded) return;
    // The record read becomes the shared one, so the next save keeps what was written meanwhile.
    _saveData = loaded;
    const FacilityData* entry = loaded->Find(_name);
    // A missing entry clears the kept one, so IsLoadSave() turns false.
    _facilityData = entry ? std::optional<FacilityData>(*entry) : std::nullopt;
}

Engine::DateTime Training::TimeStartBusy() const {
    return _facilityData ? _facilityData->TimeBusyUtc() : Engine::DateTime();
}

void Training::SetSmoothPath(Engine::SmoothPath* path) {
    guestPath = path;
    // Normalized units run from 0 to 1, so 1 is the path's end. A null path leaves
    // trainingPosition as it was.
    if (path) trainingPosition = path->EvaluatePositionAtUnit(1.0f, Engine::PathPositionUnits::Normalized);
}
