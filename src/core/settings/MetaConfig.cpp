#include "core/settings/MetaConfig.h"

#include <cstdint>

#include "core/saves/Saves.h"
#include "engine/math/Mathf.h"

namespace Jolvek {
using Modules::Saves::Saves;

int MetaConfig::CurrentValue(float base, float max, float step, int level) {
    // In float, as shipped; the level difference in 64 bits so no level overflows.
    const float value = base + step * float(int64_t(level) - 1);
    return Engine::Mathf::FloorToInt(Engine::Mathf::Min(max, value));
}

int MetaConfig::GetCurrentDamage() const {
    return CurrentValue(_damage, _damageMax, _coefDamage, Saves::LevelUpgradeDamageLocation().Value());
}

int MetaConfig::GetCurrentHealth() const {
    return CurrentValue(_health, _healthMax, _coefHealth, Saves::LevelUpgradeHealthLocation().Value());
}

}  // namespace Jolvek
