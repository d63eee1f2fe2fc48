/*
 * Makes tweens, keeps the list of those that play and moves them from a frame hook. The functions
 * for transforms, materials and interface targets reduce to a getter, a setter and an end value,
 * which To passes to Make; Make builds the core, binds it to a target or scene and adds it to the
 * list. Update advances the listed cores by the frame's time, and the kill, complete and query
 * calls walk the same list. The list has no lock, so these calls belong on one thread.
 */
#include "engine/tween/Tweens.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/anim/Renderer.h"
#include "engine/anim/SkinnedMeshRenderer.h"
#include "engine/core/Time.h"
#include "engine/math/Mathf.h"
#include "engine/scene/Runtime.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/Transform.h"
#include "engine/tween/SequenceCore.h"
#include "engine/tween/ValueTweenCore.h"

namespace Engine {
namespace {
// The list shares ownership of the cores, so a tween plays on even if the caller keeps no handle.
// It is built on first use.
std::vector<std::shared_ptr<Detail::TweenCore>>& Playing() {
    static std::vector<std::shared_ptr<Detail::TweenCore>> list;
    return list;
}

// Without a target the tween follows the active scene. If there is no active scene either, it
// stays unbound and runs until it completes or is killed.
void Bind(Detail::TweenCore& core, const Object* target) {
    if (target) {
        core.target = target;
        core.life = target->Life();
    } else if (Scene* s = SceneManager::GetActiveScene()) {
        core.sceneHandle = s->Handle();
    }
}

// Only stores the getter and setter; neither is called here. The tween first moves on an Update
// after this call, which leaves the caller time to chain settings such as a delay or relative
// mode.
template <class T>
Tween Make(std::function<T()> getter, std::function<void(const T&)> setter, T endValue, float duration,
           const Object* target) {
    auto core = std::make_shared<Detail::ValueTweenCore<T>>();
    core->getter = std::move(getter);
    core->setter = std::move(setter);
    core->endValue = endValue;
    // Negative and NaN durations become 0, which Goto treats as a jump to the end.
    core->duration = duration > 0.0f ? duration : 0.0f;
    Bind(*core, target);
    Tweens::Add(core);
    return Tween(core);
}

// A cast across the class hierarchy from an interface to Object. It gives null when the
// implementing class is not an Object.
template <class I>
const Object* AsObject(const I* p) {
    return dynamic_cast<const Object*>(p);
}

// A target that is not a scene object has no lifetime to follow: such a tween ends at once.
Tween Orphan() {
    // This core is never passed to Add, so Update does not see it, and settings chained onto the
    // handle are stored without effect.
    auto core = std::make_shared<Detail::ValueTweenCore<float>>();
    core->active = false;
    return Tween(core);
}
}  // namespace

void Tweens::Add(const std::shared_ptr<Detail::TweenCore>& core) {
    static bool hooked = false;
    // The frame hook is added with the first tween and stays for good; a second one would move
    // every tween twice per frame.
    if (!hooked) {
        hooked = true;
        Runtime::AddHook(
            FramePhase::Timers, [] { Update(Time::DeltaTime(), Time::UnscaledDeltaTime()); }, 0);
    }
    Playing().push_back(core);
}

void Tweens::Update(float scaledDelta, float unscaledDelta) {
    // Works on a copy because callbacks may add tweens, and growing the list would invalidate the
    // iteration. Tweens added meanwhile wait for the next Update. The copy also keeps each core
    // alive while it runs.
    auto snapshot = Playing();
    for (auto& core : snapshot) {
        // Tested at each turn, since an earlier callback in this pass may have killed this tween
        // or put it into a sequence.
        if (!core->active || core->inSequence) continue;
        if (core->Orphaned()) {
            core->EndQuietly();
            continue;
        }
        if (core->paused) continue;
        // The position counts the delay too, so waiting and playing advance the same way.
        core->Goto(core->position + (core->unscaled ? unscaledDelta : scaledDelta));
    }
    // Erasing waits until the loop is over. Tweens that joined a sequence leave the list as well,
    // because the sequence holds them now.
    std::erase_if(Playing(), [](const auto& c) { return !c->active || c->inSequence; });
}

// The To overloads just fix the value type for Make. Lambdas find their overload through the value
// types, as std::function takes only a callable that fits its signature.
Tween Tweens::To(std::function<float()> g, std::function<void(const float&)> s, float e, float d,
                 const Object* t) {
    return Make<float>(std::move(g), std::move(s), e, d, t);
}
Tween Tweens::To(std::function<Vector2()> g, std::function<void(const Vector2&)> s, Vector2 e, float d,
                 const Object* t) {
    return Make<Vector2>(std::move(g), std::move(s), e, d, t);
}
Tween Tweens::To(std::function<Vector3()> g, std::function<void(const Vector3&)> s, Vector3 e, float d,
                 const Object* t) {
    return Make<Vector3>(std::move(g), std::move(s), e, d, t);
}
Tween Tweens::To(std::function<Vector4()> g, std::function<void(const Vector4&)> s, Vector4 e, float d,
                 const Object* t) {
    return Make<Vector4>(std::move(g), std::move(s), e, d, t);
}
// Engine::Color is written in full because the member function Tweens::Color hides the type's name
// inside the class.
Tween Tweens::To(std::function<Engine::Color()> g, std::function<void(const Engine::Color&)> s,
                 Engine::Color e, float d, const Object* t) {
    return Make<Engine::Color>(std::move(g), std::move(s), e, d, t);
}
Tween Tweens::To(std::function<Quaternion()> g, std::function<void(const Quaternion&)> s, Quaternion e,
                 float d, const Object* t) {
    return Make<Quaternion>(std::move(g), std::move(s), e, d, t);
}

// ---- transforms -------------------------------------------------------------

Tween Tweens::Move(Transform& t, Vector3 to, float duration) {
    // The pointer is both captured and passed as the target. Goto checks the target before it
    // moves, so a transform that is being destroyed ends the tween instead of reaching the setter.
    // The other functions that take a scene object rely on the same pairing.
    Transform* p = &t;
    return To([p] { return p->Position(); }, [p](const Vector3& v) { p->SetPosition(v); }, to, duration, p);
}

namespace {
// Tweens one component of a position, in local or world space as chosen at compile time.
template <int Axis, bool Local>
Tween MoveAxis(Transform& t, float to, float duration) {
    Transform* p = &t;
    auto get = [p] { return Local ? p->LocalPosition() : p->Position(); };
    return Tweens::To([get] { return get()[Axis]; },
                      [p, get](const float& v) {
                          // The position is read again on each step, so only this axis is
                          // overwritten. A MoveX and a MoveY can run on one transform together,
                          // and changes made to the other axes by other code are kept.
                          Vector3 pos = get();
                          pos[Axis] = v;
                          if (Local)
                              p->SetLocalPosition(pos);
                          else
                              p->SetPosition(pos);
                      },
                      to, duration, p);
}
}  // namespace

// The template argument is the component index: 0 for x, 1 for y and 2 for z.
Tween Tweens::MoveX(Transform& t, float to, float d) {
    return MoveAxis<0, false>(t, to, d);
}
Tween Tweens::MoveY(Transform& t, float to, float d) {
    return MoveAxis<1, false>(t, to, d);
}
Tween Tweens::MoveZ(Transform& t, float to, float d) {
    return MoveAxis<2, false>(t, to, d);
}
// The local versions differ only in the second argument, which makes both the read and the write
// use the local position.
Tween Tweens::LocalMoveX(Transform& t, float to, float d) {
    return MoveAxis<0, true>(t, to, d);
}
Tween Tweens::LocalMoveY(Transform& t, float to, float d) {
    return MoveAxis<1, true>(t, to, d);
}
Tween Tweens::LocalMoveZ(Transform& t, float to, float d) {
    return MoveAxis<2, true>(t, to, d);
}

Tween Tweens::LocalMove(Transform& t, Vector3 to, float duration) {
    Transform* p = &t;
    return To([p] { return p->LocalPosition(); }, [p](const Vector3& v) { p->SetLocalPosition(v); }, to,
              duration, p);
}

// The angles become a single quaternion before the tween is made, so extra full turns in them are
// not played as turns.
Tween Tweens::Rotate(Transform& t, Vector3 toEuler, float duration) {
    return RotateQuaternion(t, Quaternion::Euler(toEuler), duration);
}

Tween Tweens::RotateQuaternion(Transform& t, Quaternion to, float duration) {
    Transform* p = &t;
    return To([p] { return p->Rotation(); }, [p](const Quaternion& q) { p->SetRotation(q); }, to, duration,
              p);
}

// Converts the angles just as Rotate does, then works on the local rotation.
Tween Tweens::LocalRotate(Transform& t, Vector3 toEuler, float duration) {
    return LocalRotateQuaternion(t, Quaternion::Euler(toEuler), duration);
}

Tween Tweens::LocalRotateQuaternion(Transform& t, Quaternion to, float duration) {
    Transform* p = &t;
    return To([p] { return p->LocalRotation(); }, [p](const Quaternion& q) { p->SetLocalRotation(q); }, to,
              duration, p);
}

Tween Tweens::Scale(Transform& t, Vector3 to, float duration) {
    Transform* p = &t;
    return To([p] { return p->LocalScale(); }, [p](const Vector3& v) { p->SetLocalScale(v); }, to, duration,
              p);
}

// Sets the same end value on all three axes, so a scale that starts out uneven ends up even.
Tween Tweens::Scale(Transform& t, float to, float duration) {
    return Scale(t, Vector3(to, to, to), duration);
}

// Tweens a number k from 0 to 1 and derives the scale from it: a sine wave that fades as k grows,
// times punch, added to the start scale. At k = 1 the fade factor is 0, so the scale returns to
// where it began.
Tween Tweens::PunchScale(Transform& t, Vector3 punch, float duration, int vibrato, float elasticity) {
    Transform* p = &t;
    // Shared by the two lambdas: the getter stores the scale when the tween reads its start value,
    // and the setter adds to it. Reading it there rather than here picks up changes made during a
    // delay.
    auto start = std::make_shared<Vector3>();
    // With 0 swings the sine would stay at 0 and nothing would move.
    int swings = std::max(vibrato, 1);
    float elastic = Mathf::Clamp01(elasticity);
    Tween tween = To(
        [p, start] {
            *start = p->LocalScale();
            return 0.0f;
        },
        [p, start, punch, swings, elastic](const float& k) {
            // Each swing is half a sine wave, and the swings alternate in direction. With 4
            // swings, k = 0.125 gives wave 1 and adds 0.875 * punch.
            float wave = std::sin(k * Mathf::PI * float(swings));
            // Elasticity scales only the swings against the punch. With 4 swings and elasticity
            // 0.5, k = 0.375 gives -1 * 0.5 * 0.625 = -0.3125 times punch; with elasticity 0 the
            // scale never goes below the start on a positive punch.
            if (wave < 0.0f) wave *= elastic;
            p->SetLocalScale(*start + punch * (wave * (1.0f - k)));
        },
        1.0f, duration, p);
    // The default OutQuad would crowd the swings into the first part of the duration. Calling
    // SetEase on the returned handle replaces this.
    tween.SetEase(Ease::Linear);
    return tween;
}

// ---- materials --------------------------------------------------------------

Tween Tweens::MaterialColor(Renderer& r, Engine::Color to, float duration, std::string_view property) {
    Renderer* p = &r;
    // Copied into a string that the lambdas own, because the characters behind the view need not
    // outlive this call.
    std::string name(property);
    return To([p, name] { return p->Material() ? p->Material()->GetColor(name) : Engine::Color(); },
              [p, name](const Engine::Color& c) {
                  // The material is looked up on every step, so one that is swapped while the
                  // tween runs gets the later values. Without a material the step does nothing.
                  if (auto m = p->Material()) m->SetColor(name, c);
              },
              to, duration, p);
}

Tween Tweens::MaterialFade(Renderer& r, float alpha, float duration, std::string_view property) {
    Renderer* p = &r;
    std::string name(property);
    return To([p, name] { return p->Material() ? p->Material()->GetColor(name).a : 0.0f; },
              [p, name](const float& a) {
                  if (auto m = p->Material()) {
                      // Reads the whole colour back so that only its alpha changes, which lets
                      // other code drive red, green and blue meanwhile.
                      Engine::Color c = m->GetColor(name);
                      c.a = a;
                      m->SetColor(name, c);
                  }
              },
              alpha, duration, p);
}

// The start value is 0 when the renderer has no material at the time it is read.
Tween Tweens::MaterialFloat(Renderer& r, std::string_view property, float to, float duration) {
    Renderer* p = &r;
    std::string name(property);
    return To([p, name] { return p->Material() ? p->Material()->GetFloat(name) : 0.0f; },
              [p, name](const float& v) {
                  if (auto m = p->Material()) m->SetFloat(name, v);
              },
              to, duration, p);
}

// Tweens a material directly, without a renderer. The lambdas share ownership, so the material
// lives at least as long as the tween's core; it must not be null, since they use it unchecked.
// The target only sets the lifetime, and a null target ties the tween to the active scene.
Tween Tweens::MaterialColor(std::shared_ptr<Material> m, Engine::Color to, float duration,
                            const Object* target, std::string_view property) {
    std::string name(property);
    return To([m, name] { return m->GetColor(name); },
              [m, name](const Engine::Color& c) { m->SetColor(name, c); }, to, duration, target);
}

// Same ownership, null and lifetime rules as the MaterialColor overload above.
Tween Tweens::MaterialFloat(std::shared_ptr<Material> m, std::string_view property, float to, float duration,
                            const Object* target) {
    std::string name(property);
    return To([m, name] { return m->GetFloat(name); }, [m, name](const float& v) { m->SetFloat(name, v); },
              to, duration, target);
}

// The index is passed on as given at each read and write, so it has to stay valid for as long as
// the tween runs.
Tween Tweens::BlendShapeWeight(SkinnedMeshRenderer& r, int index, float to, float duration) {
    SkinnedMeshRenderer* p = &r;
    return To([p, index] { return p->GetBlendShapeWeight(index); },
              [p, index](const float& w) { p->SetBlendShapeWeight(index, w); }, to, duration, p);
}

// ---- interface targets ------------------------------------------------------

Tween Tweens::Color(IColorTweenTarget& t, Engine::Color to, float duration) {
    // The interface pointer does the reading and writing, while the object pointer found here
    // supplies the lifetime and is what Kill and IsTweening compare with.
    const Object* o = AsObject(&t);
    if (!o) return Orphan();
    IColorTweenTarget* p = &t;
    return To([p] { return p->TweenColor(); }, [p](const Engine::Color& c) { p->SetTweenColor(c); }, to,
              duration, o);
}

Tween Tweens::Fade(IColorTweenTarget& t, float alpha, float duration) {
    const Object* o = AsObject(&t);
    if (!o) return Orphan();
    IColorTweenTarget* p = &t;
    return To([p] { return p->TweenColor().a; },
              [p](const float& a) {
                  // Starts from the current colour, so a fade keeps red, green and blue as they
                  // are at that moment.
                  Engine::Color c = p->TweenColor();
                  c.a = a;
                  p->SetTweenColor(c);
              },
              alpha, duration, o);
}

// Fades a target through its own alpha instead of its colour. A class that implements both
// interfaces makes a plain call to Fade ambiguous, so the caller must pass a reference to one of
// them.
Tween Tweens::Fade(IAlphaTweenTarget& t, float alpha, float duration) {
    const Object* o = AsObject(&t);
    if (!o) return Orphan();
    IAlphaTweenTarget* p = &t;
    return To([p] { return p->TweenAlpha(); }, [p](const float& a) { p->SetTweenAlpha(a); }, alpha, duration,
              o);
}

// No clamping is done here: an end value outside 0 to 1 is passed on as given.
Tween Tweens::FillAmount(IFillTweenTarget& t, float to, float duration) {
    const Object* o = AsObject(&t);
    if (!o) return Orphan();
    IFillTweenTarget* p = &t;
    return To([p] { return p->TweenFillAmount(); }, [p](const float& v) { p->SetTweenFillAmount(v); }, to,
              duration, o);
}

Tween Tweens::AnchorPos(IAnchoredPositionTweenTarget& t, Vector2 to, float duration) {
    const Object* o = AsObject(&t);
    if (!o) return Orphan();
    IAnchoredPositionTweenTarget* p = &t;
    return To([p] { return p->TweenAnchoredPosition(); },
              [p](const Vector2& v) { p->SetTweenAnchoredPosition(v); }, to, duration, o);
}

namespace {
// The anchored counterpart of MoveAxis: it replaces one component of a freshly read position, so
// tweens on x and y can overlap.
template <int Axis>
Tween AnchorAxis(IAnchoredPositionTweenTarget& t, float to, float duration) {
    const Object* o = AsObject(&t);
    if (!o) return Orphan();
    IAnchoredPositionTweenTarget* p = &t;
    return Tweens::To([p] { return p->TweenAnchoredPosition()[Axis]; },
                      [p](const float& v) {
                          Vector2 pos = p->TweenAnchoredPosition();
                          pos[Axis] = v;
                          p->SetTweenAnchoredPosition(pos);
                      },
                      to, duration, o);
}
}  // namespace

Tween Tweens::AnchorPosX(IAnchoredPositionTweenTarget& t, float to, float d) {
    return AnchorAxis<0>(t, to, d);
}
Tween Tweens::AnchorPosY(IAnchoredPositionTweenTarget& t, float to, float d) {
    return AnchorAxis<1>(t, to, d);
}

// ---- sequences and control --------------------------------------------------

Sequence Tweens::NewSequence() {
    // The sequence joins the list while still empty and with duration 0. It has to be filled
    // before the next Update, which would otherwise complete it at once.
    auto core = std::make_shared<Detail::SequenceCore>();
    // Replaces the default OutQuad, which would bend the time line and play the children at uneven
    // speed.
    core->ease = Ease::Linear;
    Bind(*core, nullptr);
    Add(core);
    return Sequence(core);
}

// An empty sequence whose only content is its delay. Its duration is 0, so it completes on the
// first Update that reaches the delay, and onComplete runs the callback: with a delay of 0.5 and
// steps of 0.2 that is the third step. Even a delay of 0 waits for an Update. Killing it without
// complete drops the callback, and so does unloading the scene it is bound to.
Tween Tweens::DelayedCall(float delay, std::function<void()> callback, bool unscaled) {
    auto core = std::make_shared<Detail::SequenceCore>();
    core->ease = Ease::Linear;
    core->delay = delay > 0.0f ? delay : 0.0f;
    core->unscaled = unscaled;
    core->onComplete = std::move(callback);
    Bind(*core, nullptr);
    Add(core);
    return Tween(core);
}

namespace {
// Ends the matching tweens and returns how many there were, orphaned ones included. Children of a
// sequence are skipped, since the sequence controls them. The walk uses a copy because the
// callbacks may add tweens or clear the list, and one that a callback has already ended is not
// counted.
template <class Match>
int KillWhere(Match match, bool complete) {
    auto snapshot = Playing();
    int n = 0;
    for (auto& core : snapshot) {
        if (!core->active || core->inSequence || !match(*core)) continue;
        ++n;
        if (core->Orphaned())
            core->EndQuietly();
        else
            core->Kill(complete);
    }
    return n;
}
// Walks the list like KillWhere but plays each match to its end. An endless tween finishes its
// current loop and ends there.
template <class Match>
int CompleteWhere(Match match) {
    auto snapshot = Playing();
    int n = 0;
    for (auto& core : snapshot) {
        if (!core->active || core->inSequence || !match(*core)) continue;
        ++n;
        if (core->Orphaned())
            core->EndQuietly();
        else
            core->Complete();
    }
    return n;
}
}  // namespace

int Tweens::Kill(const Object* target, bool complete) {
    // Tweens bound to a scene have a null target, so without this check a null argument would
    // match all of them.
    if (!target) return 0;
    return KillWhere([target](const Detail::TweenCore& c) { return c.target == target; }, complete);
}

// The view is used only during this call, so the id needs no copy here.
int Tweens::KillById(std::string_view id, bool complete) {
    return KillWhere([id](const Detail::TweenCore& c) { return c.id == id; }, complete);
}

int Tweens::Complete(const Object* target) {
    // Null is turned away for the same reason as in Kill.
    if (!target) return 0;
    return CompleteWhere([target](const Detail::TweenCore& c) { return c.target == target; });
}

int Tweens::CompleteById(std::string_view id) {
    return CompleteWhere([id](const Detail::TweenCore& c) { return c.id == id; });
}

// Tweens that callbacks create during the call are not in the copied list, so they survive it.
int Tweens::KillAll(bool complete) {
    return KillWhere([](const Detail::TweenCore&) { return true; }, complete);
}

// Paused tweens and those still in their delay count as tweening. A tween inside a sequence does
// not, even while the sequence moves its target.
bool Tweens::IsTweening(const Object* target) {
    for (auto& c : Playing())
        if (c->active && !c->inSequence && c->target == target && !c->Orphaned()) return true;
    return false;
}

// Ended tweens stay in the list until the next Update removes them, so the size of the list would
// be too high.
int Tweens::ActiveCount() {
    int n = 0;
    for (auto& c : Playing())
        if (c->active && !c->inSequence && !c->Orphaned()) ++n;
    return n;
}

void Tweens::Clear() {
    // Each core is ended before the list is emptied because handles, and the copy held by an
    // Update in progress, still point to it. No callbacks run, not even onKill.
    for (auto& c : Playing()) c->EndQuietly();
    Playing().clear();
}

}  // namespace Engine
