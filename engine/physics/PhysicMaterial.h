#pragma once
// Friction and bounciness of a collider's surface, and how two surfaces combine them.
namespace Engine {

// When two colliders touch, the mode of higher priority wins:
// Maximum > Multiply > Minimum > Average.
enum class PhysicMaterialCombine { Average = 0, Minimum = 2, Multiply = 1, Maximum = 3 };

class PhysicMaterial {
public:
    PhysicMaterial() = default;
    PhysicMaterial(float dynamicFriction, float staticFriction, float bounciness)
        : _dynamicFriction(dynamicFriction), _staticFriction(staticFriction), _bounciness(bounciness) {}

    float DynamicFriction() const { return _dynamicFriction; }
    void SetDynamicFriction(float v) { _dynamicFriction = v < 0 ? 0 : v; }
    float StaticFriction() const { return _staticFriction; }
    void SetStaticFriction(float v) { _staticFriction = v < 0 ? 0 : v; }
    float Bounciness() const { return _bounciness; }
    void SetBounciness(float v) { _bounciness = v < 0 ? 0 : (v > 1 ? 1 : v); }
    PhysicMaterialCombine FrictionCombine() const { return _frictionCombine; }
    void SetFrictionCombine(PhysicMaterialCombine c) { _frictionCombine = c; }
    PhysicMaterialCombine BounceCombine() const { return _bounceCombine; }
    void SetBounceCombine(PhysicMaterialCombine c) { _bounceCombine = c; }

    // Combines two values by the winning mode of the two.
    static float Combine(float a, PhysicMaterialCombine modeA, float b, PhysicMaterialCombine modeB);

private:
    float _dynamicFriction = 0.6f;
    float _staticFriction = 0.6f;
    float _bounciness = 0.0f;
    PhysicMaterialCombine _frictionCombine = PhysicMaterialCombine::Average;
    PhysicMaterialCombine _bounceCombine = PhysicMaterialCombine::Average;
};

}  // namespace Engine
