#pragma once
// What the damage and health zones share: a trigger zone on the gym floor
// that shows its value as a large number and pops its upgrade row up while
// the gym player stands in it. When the effect level changes the number
// counts up over _durationDamage seconds (summed frame times) from the value
// read on the first frame (so a second upgrade of a visit counts from that
// same value) to the new one; from 100000 on (of the first value) it shows
// the short money form. Entering at arena tutorial step 3 moves it to 4;
// leaving from step 3 on restarts the zone's attention effect.
#include <string>

#include "core/saves/PrefsInt.h"
#include "engine/anim/Animator.h"
#include "engine/core/Event.h"
#include "engine/fx/ParticleSystem.h"
#include "engine/physics/Collider.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Routine.h"
#include "engine/ui/TextMesh.h"
#include "gym/UpgradeZoneRow.h"

class UpgradeZoneTrigger : public Engine::Behaviour {
public:
    static constexpr const char* PLAY = "Play";
    static constexpr float PLAIN_BELOW = 100000.0f;

    // Set in the scene; each may be empty.
    float _durationDamage = 0.7f;
    Engine::Ref<Engine::TextMesh> _text;
    Engine::Ref<Engine::Animator> _textAnim;
    Engine::Ref<Engine::Animator> _imgAnim;
    Engine::Ref<Engine::ParticleSystem> _particalSystem;

    // The short money form.
    static std::string FormatMoney(double d) { return UpgradeZoneRow::FormatMoney(d); }
    // The count-up to the target value.
    Engine::Routine DoPoint(float targetValue);
    float StartValue() const { return _health; }

    void Start() override;
    void OnTriggerEnter(Engine::Collider& other) override;
    void OnTriggerExit(Engine::Collider& other) override;
    void OnDestroy() override { _level = {}; }

protected:
    virtual int Value() const = 0;
    virtual Modules::Saves::PrefsInt& Level() const = 0;
    virtual UpgradeZoneRow* Row() const = 0;
    // Entering at arena tutorial step 3 reports a tutorial step.
    virtual bool ReportsStep() const = 0;

private:
    void Show(float value, bool whole);

    float _health = 0.0f;
    Engine::RoutineHandle _countUp;
    Engine::Subscription _level;
};
