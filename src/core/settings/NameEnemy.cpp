/*
 * Picks an opponent name by random index and tests for an empty list first.
 */
#include "core/settings/NameEnemy.h"

#include "engine/core/Random.h"

std::string NameEnemy::GetName() const {
    if (_nameEnemy.empty()) return DEFAULT_NAME;
    return _nameEnemy[size_t(Engine::Random::Shared().Range(0, int(_nameEnemy.size())))];
}
