#pragma once
// The pile of money packs beside one training machine: each finished training
// pays one pack. Init(id) reads, from the storage's records, how many packs
// of the machine lie in the gym and where the last one lies; Play pays: below
// MaxPackMoney - 1 packs a new pack is tossed onto a random point of the
// floor zone (a unit square) with a random yaw, otherwise the payment grows
// the last pack (the last restored one of the machine after a reload). A paid
// pack gets a new id and its record goes to the storage; a grown pack's
// record under its earlier id stays, so it comes back as a pack of its own at
// the next visit.
//
// With isFX the pack is tossed from the hips (a hop of 2 units over 0.5 s,
// turning to its yaw, growing to 1.2); without it, it is placed at once. A
// payment that fails (a template without Dolars_FX) is logged and dropped
// without counting.
#include <string>

#include "engine/math/Vector3.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Transform.h"
#include "gym/Dolars_FX.h"

class BunchOfMoney : public Engine::Behaviour {
public:
    static constexpr float HEIGHT = 0.1f;
    static constexpr float TOSS_SECONDS = 0.5f;
    static constexpr float HOP = 2.0f;
    static constexpr float TOSS_SCALE = 1.2f;
    // A last position this close to the world's origin means no pack was placed yet.
    static constexpr float NO_PACK_RADIUS = 0.6f;

    // Set in the scene.
    Engine::Ref<Engine::Transform> _hips;  // where a new pack appears
    std::string dollarsTemplate;           // the pack template (its root or a child has a Dolars_FX)
    Engine::Ref<Engine::Transform> zone;   // the unit-square floor marker; its mesh hides on the first frame
    // The pack that received the last payment.
    Engine::Ref<Dolars_FX> dollars;
    // The current toss: target point and Euler angles.
    Engine::Vector3 pos;
    Engine::Vector3 rot;

    void Init(int id);
    void Play(bool isFX);

    int Id() const { return _id; }
    int CurrentPack() const { return _currentPack; }
    int MaxPackMoney() const { return _maxPackMoney; }

    void Start() override;

private:
    void ReadMaxPack();
    void PlayStep(bool isFX);
    Dolars_FX* NewPack();
    void DrawTarget();

    int _id = 0;
    int _maxPackMoney = 0;
    bool _maxRead = false;
    int _currentPack = 0;
    Engine::Vector3 _lastRotation;
    Engine::Vector3 _lastPosition;
};
