#include "gym/ControllerGuest.h"

#include <algorithm>
#include <exception>

#include "engine/anim/Animator.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Timers.h"

namespace {

constexpr const char* MOVE = "Move";
constexpr const char* PLAY_ANIMATION_IDLE = "PlayAnimationIdle";

}  // namespace

std::string ControllerGuest::GetName() const {
    const Guest* guest = _guest.Get();
    return guest ? guest->GetGameObject().Name() : std::string();
}

void ControllerGuest::SetTrigger(const std::string& trigger, const std::string& recorded) {
    Guest* guest = _guest.Get();
    if (!guest) return;
    if (Engine::Animator* animator = guest->GetAnimator()) {
        if (!_laterAnimation.empty()) animator->ResetTrigger(_laterAnimation);
        animator->SetTrigger(trigger);
    }
    _laterAnimation = recorded;
}

void ControllerGuest::PlayAnimationWalk() {
    SetTrigger(Guest::WALK, Guest::WALK);
}

void ControllerGuest::PlayAnimationWalkBootle() {
    SetTrigger(Guest::WALK_BOTTLE, Guest::WALK_BOTTLE);
}

void ControllerGuest::PlayAnimationIdle() {
    Guest* guest = _guest.Get();
    if (guest) SetTrigger(guest->IdleName(), Guest::IDLE);
}

void ControllerGuest::MoveTo(Engine::Vector3 target, const Engine::Transform* transformEnd,
                             std::function<void()> onArrived) {
    Guest* guest = _guest.Get();
    if (!guest) return;
    const std::string name = GetName();
    Engine::Timers::Stop(MOVE + name);
    Engine::Transform& self = guest->GetTransform();
    const float distance = Engine::Vector3::Distance(self.Position(), target);
    if (!transformEnd || distance > NEAR_DISTANCE)
        PlayAnimationWalk();
    else if (distance < NEAR_DISTANCE)
        target = transformEnd->Position();
    const Engine::Vector3 direction = (target - self.Position()).Normalized();
    Engine::Ref<Engine::Transform> end(const_cast<Engine::Transform*>(transformEnd));
    const bool hasEnd = transformEnd != nullptr;
    Engine::Timers::EveryFrame(
        [weak = weak_from_this(), target, direction, end, hasEnd,
         onArrived = std::move(onArrived)]() mutable {
            auto self = weak.lock();
            Guest* g = self ? self->_guest.Get() : nullptr;
            if (!g) return true;
            try {
                Engine::Transform& t = g->GetTransform();
                if (Engine::Vector3::Distance(t.Position(), target) < ARRIVE_DISTANCE) {
                    self->PlayAnimationIdle();
                    if (hasEnd) {
                        self->StartGlide(end, std::move(onArrived));
                    } else if (onArrived) {
                        onArrived();
                    }
                    return true;
                }
                const float dt = Engine::Time::DeltaTime();
                if (direction.SqrMagnitude() > 0.0f) {
                    const Engine::Quaternion look = Engine::Quaternion::LookRotation(direction);
                    t.SetRotation(Engine::Quaternion::Slerp(t.Rotation(), look, std::min(1.0f, 10.0f * dt)));
                }
                t.SetPosition(Engine::Vector3::MoveTowards(t.Position(), target, speed * dt));
                return false;
            } catch (const std::exception& e) {
                Engine::Log::Debug(std::string("The walk of ") + self->GetName() + " failed: " + e.what());
                return true;
            }
        },
        {.name = MOVE + name, .scene = guest->GetGameObject().GetScene(), .owner = &guest->GetGameObject()});
}

void ControllerGuest::StartGlide(Engine::Ref<Engine::Transform> transformEnd,
                                 std::function<void()> onArrived) {
    Guest* guest = _guest.Get();
    if (!guest) return;
    const std::string name = PLAY_ANIMATION_IDLE + GetName();
    Engine::Timers::Stop(name);
    const float start = Engine::Time::UnscaledTime();
    Engine::Timers::EveryFrame(
        [weak = weak_from_this(), start, transformEnd, onArrived = std::move(onArrived)]() {
            auto self = weak.lock();
            Guest* g = self ? self->_guest.Get() : nullptr;
            const Engine::Transform* end = transformEnd.Get();
            if (!g || !end) return true;
            const float elapsed = Engine::Time::UnscaledTime() - start;
            const float f = std::min(1.0f, elapsed / GLIDE_SECONDS);
            Engine::Transform& t = g->GetTransform();
            t.SetPosition(Engine::Vector3::Lerp(t.Position(), end->Position(), f));
            t.SetRotation(Engine::Quaternion::Slerp(t.Rotation(), end->Rotation(), f));
            if (elapsed < GLIDE_SECONDS) return false;
            if (onArrived) onArrived();
            return true;
        },
        {.name = name, .scene = guest->GetGameObject().GetScene(), .owner = &guest->GetGameObject()});
}
