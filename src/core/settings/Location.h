#pragma once
// The gym's build plan (content: Settings/LocationOld for the normal prices,
// Settings/LocationExpensive for the expensive ones). `_id` names the
// location's save file. Levels are numbered from 0 in list order; each lists
// the entries buildable in it, each entry the scene buildings it builds (by
// object name) and, per level, the entry keys whose buildings disappear once
// an entry of the level is built.
//
// Scene objects are named, not referenced: an entity's building and the
// building whose children it hides are object names among the location's
// buildings. Sprites are addresses the game does not read.
#include <string>
#include <vector>

#include "core/saves/TypeCurrency.h"
#include "engine/assets/SettingsFields.h"

namespace Jolvek {

struct Entity {
    // Hides, once the entity is built, the children named `_objectHideName` of
    // every building whose object name contains `_entityHide` (the buildings
    // themselves when the name is empty). No building named: nothing hidden.
    struct EntityHideObject {
        std::string _entityHide;
        std::string _objectHideName;
        void DeclareFields(Engine::SettingsFields& f) {
            ENGINE_SETTINGS_FIELD(f, _entityHide);
            ENGINE_SETTINGS_FIELD(f, _objectHideName);
        }
    };

    std::string _name;    // the building's object name
    std::string _entity;  // not read
    EntityHideObject _entityHide;

    const std::string& EntityObject() const { return _entity; }
    void DeclareFields(Engine::SettingsFields& f) {
        ENGINE_SETTINGS_FIELD(f, _name);
        ENGINE_SETTINGS_FIELD(f, _entity);
        ENGINE_SETTINGS_FIELD(f, _entityHide);
    }
};

struct EntityData {
    int _id = 0;
    std::string _previewImage;  // not read
    std::string _name;          // the build spot's object name
    int _cost = 0;
    int _levelOpen = 0;
    float _timeBusy = 0.0f;    // not read
    float _moneyAdded = 0.0f;  // not read
    std::vector<Entity> _entities;
    bool _isPremium = false;   // not read
    bool _isTutorial = false;  // not read
    bool _isZone = false;
    TypeCurrency _typeCurrency = TypeCurrency::Coin;

    void DeclareFields(Engine::SettingsFields& f) {
        ENGINE_SETTINGS_FIELD(f, _id);
        ENGINE_SETTINGS_FIELD(f, _previewImage);
        ENGINE_SETTINGS_FIELD(f, _name);
        ENGINE_SETTINGS_FIELD(f, _cost);
        ENGINE_SETTINGS_FIELD(f, _levelOpen);
        ENGINE_SETTINGS_FIELD(f, _timeBusy);
        ENGINE_SETTINGS_FIELD(f, _moneyAdded);
        ENGINE_SETTINGS_FIELD(f, _entities);
        ENGINE_SETTINGS_FIELD(f, _isPremium);
        ENGINE_SETTINGS_FIELD(f, _isTutorial);
        ENGINE_SETTINGS_FIELD(f, _isZone);
        ENGINE_SETTINGS_FIELD(f, _typeCurrency);
    }
};

// Despite its name, `_level` is an entry key (the location's EntryKey of a level number and an entry id).
struct HideEntityData {
    int _level = 0;
    void DeclareFields(Engine::SettingsFields& f) { ENGINE_SETTINGS_FIELD(f, _level); }
};

struct LocationLevel {
    int _level = 0;
    std::vector<EntityData> _entityData;
    std::vector<HideEntityData> _hideEntityData;

    // The first entry with this id, or null.
    const EntityData* FindEntry(int id) const {
        for (const EntityData& entry : _entityData)
            if (entry._id == id) return &entry;
        return nullptr;
    }
    void DeclareFields(Engine::SettingsFields& f) {
        ENGINE_SETTINGS_FIELD(f, _level);
        ENGINE_SETTINGS_FIELD(f, _entityData);
        ENGINE_SETTINGS_FIELD(f, _hideEntityData);
    }
};

struct Location {
    std::string _id;
    std::string _name;          // not read
    std::string _locationIcon;  // not read
    std::vector<LocationLevel> _levels;

    const std::string& Id() const { return _id; }
    const std::string& MapIcon() const { return _locationIcon; }
    // The first level with this number, or null.
    const LocationLevel* FindLevel(int number) const {
        for (const LocationLevel& level : _levels)
            if (level._level == number) return &level;
        return nullptr;
    }
    void DeclareFields(Engine::SettingsFields& f) {
        ENGINE_SETTINGS_FIELD(f, _id);
        ENGINE_SETTINGS_FIELD(f, _name);
        ENGINE_SETTINGS_FIELD(f, _locationIcon);
        ENGINE_SETTINGS_FIELD(f, _levels);
    }
};

}  // namespace Jolvek
