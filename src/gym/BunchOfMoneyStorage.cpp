/*
 * Keeps the saved list of money packs and the pack objects of the scene in step. Awake() loads the
 * list into _saveData, which the other methods read or change; AddDollar() and RemoveDollar()
 * write it back at once and raise an event. Init() matches records with packs by guid and creates
 * those that have none. The events fire once the list has changed, so a listener that reads
 * GetSaveData() finds the new state.
 */
#include "gym/BunchOfMoneyStorage.h"

#include <algorithm>
#include <set>

#include "core/saves/Serializer.h"
#include "engine/core/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Templates.h"

using Modules::Saves::Serializer;

namespace {

// The square of the distance below which a record counts as lying at a point.
constexpr float SAME_POINT = 1e-10f;

bool At(const Engine::Vector3& a, const Engine::Vector3& b) {
    // Squared lengths are compared, so no root is needed: 1e-10 stands for a distance of 0.00001
    // units.
    return (a - b).SqrMagnitude() < SAME_POINT;
}

}  // namespace

void BunchOfMoneyStorage::Awake() {
    Engine::SceneSingleton<BunchOfMoneyStorage>::Replace(this);
    LoadData();
}

void BunchOfMoneyStorage::OnDestroy() {
    Engine::SceneSingleton<BunchOfMoneyStorage>::Release(this);
}

void BunchOfMoneyStorage::LoadData() {
    SaveDollarsDatas::Register();
    _saveData = Serializer::Load<SaveDollarsDatas>(DATA_DOLLAR_SAVE);
}

void BunchOfMoneyStorage::SaveData() {
    SaveDollarsDatas::Register();
    if (!_saveData) _saveData = std::make_shared<SaveDollarsDatas>();
    if (!Serializer::Save(DATA_DOLLAR_SAVE, *_saveData))
        Engine::Log::Warningf("BunchOfMoneyStorage: {} not saved", DATA_DOLLAR_SAVE);
}

void BunchOfMoneyStorage::SetSaveData(SaveDollarsDatas data) {
    // A pointer taken earlier from GetSaveData() still refers to the old data and has to be
    // fetched again.
    _saveData = std::make_shared<SaveDollarsDatas>(std::move(data));
    SaveData();
}

void BunchOfMoneyStorage::Init() {
    if (!_saveData) return;
    std::set<std::string> shown;
    for (Dolars_FX* pack : Engine::GameObject::FindObjectsOfType<Dolars_FX>(true))
        if (!pack->IsCollected()) shown.insert(pack->Guid);
    for (const DollarData& record : _saveData->DollarDataList) {
        if (shown.contains(record.guid)) continue;
        Engine::GameObject* go =
            Engine::Instantiate(_pfMoney, record.positionDollar, record.rotationDollar, &GetTransform());
        Dolars_FX* pack = go ? go->GetComponentInChildren<Dolars_FX>(true) : nullptr;
        if (!pack) {
            Engine::Log::Errorf("BunchOfMoneyStorage: the pack template \"{}\" has no Dolars_FX", _pfMoney);
            if (go) Engine::Object::Destroy(go);
            // The template is the same for every record, so the remaining ones would fail in the
            // same way.
            return;
        }
        pack->Guid = record.guid;
        pack->ID = record.idTraining;
        pack->Income = record.Cost;
        _dollarFx.push_back(pack);
        // A second record with the same guid is skipped from here on.
        shown.insert(record.guid);
    }
}

void BunchOfMoneyStorage::AddDollar(const DollarData& data) {
    if (!_saveData) _saveData = std::make_shared<SaveDollarsDatas>();
    const Engine::Vector3 at = data.positionDollar;
    if (At(at, {0.0f, 0.1f, 0.0f}) || At(at, {0.0f, 0.0f, 0.0f})) return;
    _saveData->DollarDataList.push_back(data);
    SaveData();
    OnDollarGround.Invoke();
}

void BunchOfMoneyStorage::RemoveDollar(const DollarData& data) {
    if (!_saveData) return;
    auto& list = _saveData->DollarDataList;
    auto it =
        std::find_if(list.begin(), list.end(), [&](const DollarData& d) { return d.guid == data.guid; });
    if (it == list.end()) return;
    // Copied before the erase, because the iterator is invalid afterwards and the listeners still
    // need the record.
    const DollarData removed = *it;
    list.erase(it);
    OnDollarTake.Invoke(removed);
    SaveData();
}

Engine::Transform* BunchOfMoneyStorage::GetDollar(int id) const {
    for (const Engine::Ref<Dolars_FX>& pack : _dollarFx)
        if (pack && pack->ID == id && !pack->IsCollected()) return &pack->GetTransform();
    return nullptr;
}

BunchOfMoneyInfo BunchOfMoneyStorage::GetCountId(int idMoney) const {
    BunchOfMoneyInfo info;
    if (!_saveData) return info;
    for (const DollarData& record : _saveData->DollarDataList) {
        // The last match in list order wins: with records of machines 2, 5 and 2, GetCountId(2)
        // gives Count 2 and the place of the third record. Without a match Count stays 0 and the
        // place keeps its defaults.
        if (record.idTraining != idMoney) continue;
        ++info.Count;
        info.LastPostionMoney = record.positionDollar;
        info.LastRotationMoney = record.rotationDollar;
    }
    return info;
}

void BunchOfMoneyStorage::ToCheckDollarGround() {
    if (_saveData && !_saveData->DollarDataList.empty()) OnDollarGround.Invoke();
}
