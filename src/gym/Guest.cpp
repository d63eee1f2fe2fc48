/*
 * Finds a waiting guest in the scene and switches its parts on and off as it waits, trains and
 * leaves. The sofa callbacks only store the name of an idle in `_idleName`; they play nothing
 * themselves. Each part is looked up through its reference at the moment of use, so one the
 * template left unset is skipped. The smile is the one step that runs over time, as a task whose
 * token is tied to the guest's object.
 */
#include "gym/Guest.h"

#include "engine/core/Random.h"
#include "engine/scene/CancellationToken.h"
#include "gym/Sofa.h"

namespace {

void SetActive(const Engine::Ref<Engine::GameObject>& go, bool active) {
    if (Engine::GameObject* g = go.Get()) g->SetActive(active);
}

void Trigger(const Engine::Ref<Engine::Animator>& animator, const char* trigger) {
    if (Engine::Animator* a = animator.Get()) a->SetTrigger(trigger);
}

}  // namespace

Guest* Guest::GetGuestSequential() {
    Engine::GameObject* go = Engine::GameObject::FindWithTag(TAG);
    if (!go) return nullptr;
    // Re-tagged before the component is looked up, so the next search finds another object. An
    // object without a Guest is used up too, and gives null.
    go->SetTag(USED_TAG);
    return go->GetComponent<Guest>();
}

void Guest::Awake() {
    if (_animatorGuest) _animatorGuest = GetGameObject().GetComponentInChildren<Engine::Animator>();
    _navMeshAgent = GetGameObject().GetComponent<Engine::NavMeshAgent>();
    if (Engine::NavMeshAgent* agent = _navMeshAgent.Get()) agent->SetEnabled(false);
}

void Guest::PickIdle(const char* below, const char* otherwise) {
    // The draw is 0 to 100, the upper bound being left out: 0 to 50 picks `below` (51 of 101
    // values), 51 to 100 picks `otherwise`.
    _idleName = Engine::Random::Shared().Range(0, 101) < SOFA_IDLE_CHANCE ? below : otherwise;
}

void Guest::OnTriggerEnter(Engine::Collider& other) {
    if (other.GetComponent<Sofa>()) PickIdle(SIT_SOFA_IDLE, SEAT_SOFA);
}

void Guest::OnTriggerExit(Engine::Collider& other) {
    if (other.GetComponent<Sofa>()) PickIdle(IDLE_V03, IDLE);
}

Engine::NavMeshAgent* Guest::GetAgent() {
    Engine::NavMeshAgent* agent = _navMeshAgent.Get();
    if (agent) agent->SetEnabled(true);
    return agent;
}

void Guest::HideModelGuest() {
    if (Engine::Rigidbody* rb = _rb.Get()) rb->SetIsKinematic(true);
    if (Engine::Collider* collider = _guestCollider.Get()) collider->SetEnabled(false);
}

void Guest::ShowModelGuest() {
    if (Engine::Rigidbody* rb = _rb.Get()) rb->SetIsKinematic(false);
    if (Engine::Collider* collider = _guestCollider.Get()) collider->SetEnabled(true);
    if (Engine::Animator* animator = _animatorGuest.Get()) animator->GetGameObject().SetActive(true);
}

void Guest::HideBottle() {
    SetActive(_bottle, false);
}

void Guest::GetBootle() {
    SetActive(_bottle, true);
}

void Guest::SetTraining(AnimationPlayTraining training) {
    // Stays on until GuestUpdateMeshOff is called; ClearEquipment hides the equipment but leaves
    // this setting alone.
    if (training == AnimationPlayTraining::MonkeyBars) GuestUpdateMesh();
    auto it = _guestEquipment.find(training);
    if (it != _guestEquipment.end()) SetActive(it->second, true);
}

void Guest::ClearEquipment() {
    for (auto& [training, equipment] : _guestEquipment) SetActive(equipment, false);
}

void Guest::GuestUpdateMesh() {
    if (Engine::SkinnedMeshRenderer* skin = _guestSkin.Get()) skin->SetUpdateWhenOffscreen(true);
}

void Guest::GuestUpdateMeshOff() {
    if (Engine::SkinnedMeshRenderer* skin = _guestSkin.Get()) skin->SetUpdateWhenOffscreen(false);
}

void Guest::MoveSmile() {
    Smile(Engine::Ref<Guest>(this), Engine::CancellationToken::OnDestroy(&GetGameObject()));
}

Engine::Task<void> Guest::Smile(Engine::Ref<Guest> guest, Engine::CancellationToken token) {
    co_await Engine::Delay(guest->_timeDurationOnSmile, token);
    SetActive(guest->_worldUI, true);
    Trigger(guest->_worldUIAnimator, SMILE);
    // The bubble is still showing when this wait ends; MoveMoneyOff is what hides it.
    co_await Engine::Delay(guest->_timeDurationOffSmile, token);
}

void Guest::MoveMoneyOff() {
    SetActive(_worldUI, false);
}

void Guest::ExitGuestToGym() {
    Engine::Object::Destroy(&GetGameObject());
}
