/*
 * Pays a machine's income as money packs lying on its floor zone. Init comes before Play, as it
 * loads the machine's id, its count and the last resting place from the storage. Play guards
 * PlayStep, which picks a new or an existing pack, stamps it with an id and an income, tosses or
 * places it, and hands a record to the storage. The target in pos and rot is set afresh by each
 * payment and kept as the last place once it succeeds.
 */
#include "gym/BunchOfMoney.h"

#include <cstdint>
#include <exception>
#include <random>
#include <stdexcept>

#include <fmt/format.h>

#include "engine/anim/MeshRenderer.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/math/Quaternion.h"
#include "engine/physics/Collider.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Templates.h"
#include "engine/tween/Tweens.h"
#include "gym/BunchOfMoneyStorage.h"
#include "gym/GameHandleMeta.h"

namespace {

// A fresh random id in the usual 8-4-4-4-12 text form. Drawn from the system's
// entropy, not the game's seeded generator: ids must differ across launches.
std::string NewGuid() {
    // Seeded once, on the first call; later ids continue the same sequence.
    static std::mt19937_64 engine{std::random_device{}()};
    const uint64_t a = engine();
    const uint64_t b = engine();
    // The fixed 4 and the top bits from 0x8000 mark a random (version 4) UUID: with 14 random bits
    // the fourth group runs from 8000 to bfff.
    return fmt::format("{:08x}-{:04x}-4{:03x}-{:04x}-{:012x}", uint32_t(a >> 32),
                       uint32_t((a >> 16) & 0xffff), uint32_t(a & 0xfff),
                       uint32_t(0x8000 | ((b >> 48) & 0x3fff)), b & 0xffffffffffffULL);
}

}  // namespace

void BunchOfMoney::Start() {
    if (Engine::Transform* marker = zone.Get())
        if (auto* mesh = marker->GetGameObject().GetComponent<Engine::MeshRenderer>())
            mesh->SetEnabled(false);
    ReadMaxPack();
}

// Called from both Start and Init, since a payment can come before the first frame. Until a config
// is found the limit stays 0 and the next call tries again.
void BunchOfMoney::ReadMaxPack() {
    if (_maxRead) return;
    const GameHandleMeta* meta = GameHandleMeta::Instance();
    const Jolvek::MetaConfig* config = meta ? meta->MetaConfig() : nullptr;
    if (!config) return;
    // With a configured 3 the limit is 2: payments at counts 0 and 1 make new packs, the one at
    // count 2 grows the last.
    _maxPackMoney = config->MaxPackMoney() - 1;
    _maxRead = true;
}

void BunchOfMoney::Init(int id) {
    _id = id;
    ReadMaxPack();
    const BunchOfMoneyStorage* storage = BunchOfMoneyStorage::Instance();
    const BunchOfMoneyInfo info = storage ? storage->GetCountId(id) : BunchOfMoneyInfo{};
    _currentPack = info.Count;
    _lastPosition = info.LastPostionMoney;
    _lastRotation = info.LastRotationMoney.EulerAngles();
}

void BunchOfMoney::Play(bool isFX) {
    try {
        PlayStep(isFX);
    } catch (const std::exception& e) {
        Engine::Log::Errorf("BunchOfMoney {}: payment dropped: {}", GetGameObject().Name(), e.what());
    }
}

void BunchOfMoney::DrawTarget() {
    Engine::Random& random = Engine::Random::Shared();
    const float x = random.Range(-0.5f, 0.5f);
    const float z = random.Range(-0.5f, 0.5f);
    // In the marker's own space, so its position, rotation and scale shape the area: a marker
    // scaled by 2 spreads the packs over 2 units.
    const Engine::Vector3 local{x, HEIGHT, z};
    pos = zone ? zone->TransformPoint(local) : GetTransform().TransformPoint(local);
    rot = {0.0f, random.Range(0.0f, 360.0f), 0.0f};
}

Dolars_FX* BunchOfMoney::NewPack() {
    const Engine::Vector3 at = _hips ? _hips->Position() : GetTransform().Position();
    Engine::GameObject* go =
        Engine::Instantiate(dollarsTemplate, at, Engine::Quaternion::Identity(), &GetTransform());
    if (!go) throw std::runtime_error(fmt::format("no pack template \"{}\"", dollarsTemplate));
    Dolars_FX* pack = go->GetComponentInChildren<Dolars_FX>(true);
    if (!pack) {
        // Removes the instance before throwing, so a failed payment leaves no stray object in the
        // scene.
        Engine::Object::Destroy(go);
        throw std::runtime_error(fmt::format("the pack template \"{}\" has no Dolars_FX", dollarsTemplate));
    }
    return pack;
}

void BunchOfMoney::PlayStep(bool isFX) {
    const GameHandleMeta* meta = GameHandleMeta::Instance();
    const int income = meta ? int(meta->GetIncomeLocation()) : 0;
    Dolars_FX* pack = nullptr;
    bool grown = false;
    if (_currentPack < _maxPackMoney) {
        DrawTarget();
        pack = NewPack();
    } else {
        pos = _lastPosition;
        rot = _lastRotation;
        // Compares squares to avoid a root: (0.3, 0.1, 0.4) gives 0.26, which is within 0.36, so a
        // new target is drawn.
        if (pos.SqrMagnitude() <= NO_PACK_RADIUS * NO_PACK_RADIUS) DrawTarget();
        // Tries this session's pack if it is still uncollected, then the machine's restored one;
        // when both are gone a new pack takes the payment.
        pack = dollars && !dollars->IsCollected() ? dollars.Get() : nullptr;
        if (!pack)
            if (const BunchOfMoneyStorage* storage = BunchOfMoneyStorage::Instance())
                if (Engine::Transform* restored = storage->GetDollar(_id))
                    pack = restored->GetGameObject().GetComponent<Dolars_FX>();
        // Decided before the fallback below, so a newly made pack starts at one income instead of
        // adding to its template's value.
        grown = pack != nullptr;
        if (!pack) pack = NewPack();
    }
    dollars = pack;
    pack->Guid = NewGuid();
    pack->ID = _id;
    pack->Income = grown ? pack->Income + income : income;
    pack->GetGameObject().SetActive(true);

    Engine::Transform& t = pack->GetTransform();
    if (isFX) {
        Engine::Random& random = Engine::Random::Shared();
        t.SetLocalScale(Engine::Vector3::Zero());
        const Engine::Vector3 start{random.Range(0.0f, 360.0f), random.Range(0.0f, 360.0f),
                                    random.Range(0.0f, 360.0f)};
        t.SetEulerAngles(start);
        // Separate tweens for each axis make the arc: x and z run evenly while y rises for 0.25 s
        // and falls for 0.25 s, for example from a target of 0.1 up to 2.1 and back.
        Engine::Tweens::MoveX(t, pos.x, TOSS_SECONDS).SetEase(Engine::Ease::Linear);
        Engine::Tweens::MoveZ(t, pos.z, TOSS_SECONDS).SetEase(Engine::Ease::Linear);
        Engine::Tweens::MoveY(t, pos.y + HOP, TOSS_SECONDS / 2.0f).SetEase(Engine::Ease::OutCubic);
        Engine::Tweens::MoveY(t, pos.y, TOSS_SECONDS / 2.0f)
            .SetDelay(TOSS_SECONDS / 2.0f)
            .SetEase(Engine::Ease::InCubic);
        // The full angle difference, even beyond a whole turn.
        Engine::Transform* target = &t;
        // Interpolates raw Euler angles: from 300 to 0 degrees the pack turns back by 300 and not
        // forward by 60.
        Engine::Tweens::To([start] { return start; },
                           [target](const Engine::Vector3& e) { target->SetEulerAngles(e); }, rot,
                           TOSS_SECONDS, &t)
            .SetEase(Engine::Ease::Linear);
        // A collider takes its object's scale when its shape is made: remake the
        // pack's trigger volume once it has grown, or it stays at scale 0.
        Engine::Ref<Engine::Collider> volume = pack->GetGameObject().GetComponent<Engine::Collider>();
        // The collider is held by a Ref and checked on completion, because the pack can be
        // collected and destroyed during the toss.
        Engine::Tweens::Scale(t, TOSS_SCALE, TOSS_SECONDS).OnComplete([volume] {
            if (Engine::Collider* c = volume.Get()) c->SetCenter(c->Center());
        });
    } else {
        pos.y = HEIGHT;
        t.SetPosition(pos);
        t.SetEulerAngles(rot);
    }

    DollarData record;
    record.idTraining = _id;
    record.guid = pack->Guid;
    record.Cost = pack->Income;
    // Stores HEIGHT rather than the target's own y, so the saved height is the same for tossed and
    // placed packs.
    record.positionDollar = Engine::Vector3{pos.x, HEIGHT, pos.z};
    record.rotationDollar = Engine::Quaternion::Euler(rot);
    if (BunchOfMoneyStorage* storage = BunchOfMoneyStorage::Instance()) storage->AddDollar(record);
    GameHandleMeta::TraceGym("drop", {{"machine", _id}, {"income", pack->Income}, {"grown", grown}});

    _lastPosition = pos;
    _lastRotation = rot;
    // Counts payments, grown ones included, and comes last so that an exception above leaves the
    // count and the last place unchanged.
    ++_currentPack;
}
