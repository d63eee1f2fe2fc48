#pragma once
// Names of the arena's opponents.
#include <string>
#include <vector>

#include "engine/assets/SettingsFields.h"

struct NameEnemy {
    static constexpr const char* DEFAULT_NAME = "ENEMY";
    std::vector<std::string> _nameEnemy;

    std::vector<std::string>& NameEnemyList() { return _nameEnemy; }
    void SetNameEnemyList(std::vector<std::string> v) { _nameEnemy = std::move(v); }
    // A uniformly random name; "ENEMY" when the list is empty.
    std::string GetName() const;

    void DeclareFields(Engine::SettingsFields& f) { ENGINE_SETTINGS_FIELD(f, _nameEnemy); }
};
