#pragma once
// The butt fight of a rival on the track, shared by the plain rival
// (GirlAssObstacle) and the rival that wears a loaded skin
// (GirlAssPunchObstacle). A rival fights once: the first contact decides the
// side (Left when the character stands to the rival's right, else Right),
// whether the character wins (its health, untruncated, reaches
// `_minAssSize`) and the direction the fighting states push the character
// along (from the character to the rival). The rival plays its punch at once
// when the character loses, its hit `_durationPlayAnim` seconds later when the
// character wins, and the hit effect at the character's hips with the haptic
// pattern shortly after; every delay is a one-shot timer in the rival's scene
// that ends with the rival. A rival without an animator yet (its skin still
// loading) skips its animation triggers; the fight itself goes on. For the
// contact line a won fight is passed (the character bumps aside and runs on),
// a lost one killed, a later contact passed.
#include <memory>
#include <string>

#include "core/settings/SettingsAssetRef.h"
#include "core/settings/VibrationConfig.h"
#include "engine/anim/Animator.h"
#include "engine/assets/AssetReference.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"
#include "runner/AnimationState.h"
#include "runner/obstacles/ContactResult.h"
#include "runner/obstacles/IEnemy.h"
#include "runner/obstacles/TypeFightAss.h"

class GirlAssFight : public Engine::Behaviour, public IEnemy, public IContactResult {
public:
    // Delays of the hit effect after a lost and a won fight.
    static constexpr float DURATION_FX_LOSE = 0.1f;
    static constexpr float DURATION_FX_WIN = 0.08f;

    std::shared_ptr<EnemyFightByPlayer> Impact(PlayerHandler& player) override;
    ContactResult LastContactResult() const override { return _contactResult; }

    // The rival's triggers for a side: the character loses, the character wins.
    static AnimationState TriggerCharacterLoses(::TypeFightAss side, bool mirrored);
    static AnimationState TriggerCharacterWins(::TypeFightAss side, bool mirrored);

    float DurationPlayAnim() const { return _durationPlayAnim; }
    void SetDurationPlayAnim(float seconds) { _durationPlayAnim = seconds; }
    int AssSize() const { return _assSize; }
    void SetAssSize(int size) { _assSize = size; }
    int MinAssSize() const { return _minAssSize; }
    void SetMinAssSize(int size) { _minAssSize = size; }
    void SetFxFight(Engine::AssetReference fx) { _fxFight = std::move(fx); }
    void SetVirationGirl(Engine::AssetReference config) { _virationGirl.SetReference(std::move(config)); }
    ::TypeFightAss TypeFight() const { return _typeFight; }
    bool IsImpact() const { return _isImpact; }
    PlayerHandler* Player() const { return _playerHandler.Get(); }

protected:
    // The animator that plays the rival's triggers (null: none yet).
    virtual Engine::Animator* FightAnimator() const = 0;
    // The skinned rival's rig plays the other side's animations.
    virtual bool MirroredTriggers() const = 0;

    float _durationPlayAnim = 0.15f;
    int _assSize = 0;
    int _minAssSize = 0;
    Engine::AssetReference _fxFight;
    SettingsAssetRef<VibrationConfig> _virationGirl;
    ::TypeFightAss _typeFight = ::TypeFightAss::None;
    Engine::Ref<PlayerHandler> _playerHandler;
    bool _isImpact = false;

private:
    ContactResult _contactResult = ContactResult::Passed;
    void After(const char* name, float seconds, std::function<void()> action);
    void SetTrigger(AnimationState trigger);
    void PlayHit();
};
