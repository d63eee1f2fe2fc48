/*
 * Passes the segment's overrides on under the object's name; the virtual DeclareLevelFields
 * supplies the derived class's own fields.
 */
#include "runner/obstacles/Obstacle.h"

#include "engine/scene/GameObject.h"

void Obstacle::ApplyLevelFields(const Engine::SettingsJson& fields) {
    ReadLevelFields(fields, GetGameObject().Name(),
                    [this](Engine::SettingsFields& f) { DeclareLevelFields(f); });
}
