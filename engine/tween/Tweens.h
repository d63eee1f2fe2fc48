#pragma once
// The tween engine. Tweens play in the frame loop's timer phase (after the
// timers, after the animators, before LateUpdate), on scaled time unless set
// to unscaled. A tween drives a getter/setter pair; its lifetime is bound to
// a target object (the component passed to a shortcut, or SetTarget), and it
// ends quietly, with no callback, once the target is destroyed (or marked for
// destruction). A tween without a target is bound to the scene that was active
// when it was made and ends with it.
//
// The start value is read when the tween first plays (after its delay). A
// tween made during a frame's Update plays its first step in that frame.
//
// Interface shortcuts (alpha, fill, anchored position, image/text colour) take
// the small target interfaces of this folder; the interface classes implement
// them, or callers use the std::function form of To().
#include <functional>
#include <memory>
#include <string_view>
#include <type_traits>

#include "engine/anim/Material.h"
#include "engine/math/Color.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/math/Vector4.h"
#include "engine/scene/Object.h"
#include "engine/tween/IAlphaTweenTarget.h"
#include "engine/tween/IAnchoredPositionTweenTarget.h"
#include "engine/tween/IColorTweenTarget.h"
#include "engine/tween/IFillTweenTarget.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/Tween.h"

namespace Engine {

class Renderer;
class SkinnedMeshRenderer;
class Transform;

class Tweens {
public:
    // Generic tweens of a value from its current value (read by `getter` when the tween
    // starts) to `endValue` over `duration` seconds.
    static Tween To(std::function<float()> getter, std::function<void(const float&)> setter, float endValue,
                    float duration, const Object* target = nullptr);
    static Tween To(std::function<Vector2()> getter, std::function<void(const Vector2&)> setter,
                    Vector2 endValue, float duration, const Object* target = nullptr);
    static Tween To(std::function<Vector3()> getter, std::function<void(const Vector3&)> setter,
                    Vector3 endValue, float duration, const Object* target = nullptr);
    static Tween To(std::function<Vector4()> getter, std::function<void(const Vector4&)> setter,
                    Vector4 endValue, float duration, const Object* target = nullptr);
    static Tween To(std::function<Color()> getter, std::function<void(const Color&)> setter, Color endValue,
                    float duration, const Object* target = nullptr);
    static Tween To(std::function<Quaternion()> getter, std::function<void(const Quaternion&)> setter,
                    Quaternion endValue, float duration, const Object* target = nullptr);

    // Transforms (the transform is the target).
    static Tween Move(Transform& t, Vector3 to, float duration);
    static Tween MoveX(Transform& t, float to, float duration);
    static Tween MoveY(Transform& t, float to, float duration);
    static Tween MoveZ(Transform& t, float to, float duration);
    static Tween LocalMove(Transform& t, Vector3 to, float duration);
    static Tween LocalMoveX(Transform& t, float to, float duration);
    static Tween LocalMoveY(Transform& t, float to, float duration);
    static Tween LocalMoveZ(Transform& t, float to, float duration);
    // Rotations take the shortest way to the target rotation.
    static Tween Rotate(Transform& t, Vector3 toEuler, float duration);
    static Tween RotateQuaternion(Transform& t, Quaternion to, float duration);
    static Tween LocalRotate(Transform& t, Vector3 toEuler, float duration);
    static Tween LocalRotateQuaternion(Transform& t, Quaternion to, float duration);
    static Tween Scale(Transform& t, Vector3 to, float duration);
    static Tween Scale(Transform& t, float to, float duration);
    // A punch: the scale swings `vibrato` times around its start value, by up to
    // `punch`, fading out; elasticity 0..1 scales the swings below the start value.
    static Tween PunchScale(Transform& t, Vector3 punch, float duration, int vibrato = 10,
                            float elasticity = 1.0f);

    // Materials. The renderer forms use its per-instance material and are bound to the
    // renderer; the material forms change that material (shared ones included).
    static Tween MaterialColor(Renderer& r, Color to, float duration,
                               std::string_view property = Material::COLOR);
    static Tween MaterialFade(Renderer& r, float alpha, float duration,
                              std::string_view property = Material::COLOR);
    static Tween MaterialFloat(Renderer& r, std::string_view property, float to, float duration);
    static Tween MaterialColor(std::shared_ptr<Material> m, Color to, float duration, const Object* target,
                               std::string_view property = Material::COLOR);
    static Tween MaterialFloat(std::shared_ptr<Material> m, std::string_view property, float to,
                               float duration, const Object* target);
    static Tween BlendShapeWeight(SkinnedMeshRenderer& r, int index, float to, float duration);

    // Interface targets (the object implementing the interface is the target).
    static Tween Color(IColorTweenTarget& t, Engine::Color to, float duration);
    static Tween Fade(IColorTweenTarget& t, float alpha, float duration);
    static Tween Fade(IAlphaTweenTarget& t, float alpha, float duration);
    static Tween FillAmount(IFillTweenTarget& t, float to, float duration);
    static Tween AnchorPos(IAnchoredPositionTweenTarget& t, Vector2 to, float duration);
    static Tween AnchorPosX(IAnchoredPositionTweenTarget& t, float to, float duration);
    static Tween AnchorPosY(IAnchoredPositionTweenTarget& t, float to, float duration);

    // An empty sequence, and a callback after a delay.
    static Engine::Sequence NewSequence();
    static Tween DelayedCall(float delay, std::function<void()> callback, bool unscaled = false);

    // Kills the tweens of a target / with an id (optionally completing them first);
    // returns how many. Tweens inside sequences are reached through their sequence.
    static int Kill(const Object* target, bool complete = false);
    template <class I>
    requires(!std::is_base_of_v<Object, I>) static int Kill(const I* target, bool complete = false) {
        return Kill(dynamic_cast<const Object*>(target), complete);
    }
    static int KillById(std::string_view id, bool complete = false);
    static int Complete(const Object* target);
    static int CompleteById(std::string_view id);
    static int KillAll(bool complete = false);
    static bool IsTweening(const Object* target);
    // Tweens playing on their own (sequences count as one).
    static int ActiveCount();
    // Drops every tween without a callback.
    static void Clear();

    // Advances every tween (the frame loop calls it with the frame's deltas).
    static void Update(float scaledDelta, float unscaledDelta);

    // Engine-internal: starts playing a tween.
    static void Add(const std::shared_ptr<Detail::TweenCore>& core);
};

}  // namespace Engine
