#pragma once
// A chunk wall: the character punches through it to `_endPoint` (the wall
// hurts it); a character whose health (untruncated) reaches `_breakMin` also
// removes the wall piece `_punchWell` first.
#include <memory>

#include "core/flow/ILevelObjectFields.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Transform.h"
#include "runner/obstacles/ContactResult.h"
#include "runner/obstacles/IWall.h"

class PlayerHandler;

class ChunkWellObstacle : public Engine::Behaviour,
                          public IWall,
                          public IContactResult,
                          public ILevelObjectFields {
public:
    void SetEndPoint(Engine::Transform* point) { _endPoint = point; }
    void SetBreakMin(int value) { _breakMin = value; }
    void SetPunchWell(Engine::GameObject* piece) { _punchWell = piece; }
    void SetPlayer(PlayerHandler* player);

    std::shared_ptr<InfoWall> Impact(PlayerHandler& player) override;
    // Never called by the character: stops the remembered character's body.
    void Deactivation() override;
    ContactResult LastContactResult() const override { return _contactResult; }
    void ApplyLevelFields(const Engine::SettingsJson& fields) override;

    bool IsDeath = false;

private:
    Engine::Ref<Engine::Transform> _endPoint;
    int _breakMin = 0;
    Engine::Ref<Engine::GameObject> _punchWell;
    Engine::Ref<PlayerHandler> _player;
    ContactResult _contactResult = ContactResult::Passed;
};
