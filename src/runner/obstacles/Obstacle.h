#pragma once
// The base of the level's obstacles that test the character's weight: the
// IObstacle contract with a plain IsDeath, the result of the last contact for
// the contact trace line (IContactResult), and the segment's field overrides.
//
// A derived obstacle overrides Impact, sets the result of every call with
// SetContactResult (a call starts as Passed), and declares the fields a
// segment may set in DeclareLevelFields (read range-checked; a bad value is
// logged and the field keeps its value).
#include "core/flow/ILevelObjectFields.h"
#include "engine/assets/SettingsFields.h"
#include "engine/scene/Behaviour.h"
#include "runner/obstacles/ContactResult.h"
#include "runner/obstacles/IObstacle.h"

class Obstacle : public Engine::Behaviour,
                 public IObstacle,
                 public IContactResult,
                 public ILevelObjectFields {
public:
    bool IsDeath() const override { return _isDeathFlag; }
    void SetIsDeath(bool value) override { _isDeathFlag = value; }
    void Deactivation() override {}
    ContactResult LastContactResult() const override { return _contactResult; }
    void ApplyLevelFields(const Engine::SettingsJson& fields) override;

protected:
    virtual void DeclareLevelFields(Engine::SettingsFields&) {}
    void SetContactResult(ContactResult result) { _contactResult = result; }

private:
    bool _isDeathFlag = false;
    ContactResult _contactResult = ContactResult::Passed;
};
