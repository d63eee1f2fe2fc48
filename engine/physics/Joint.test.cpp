/*
 * Runs each joint type in a stepped scene and checks the resulting pose against a tolerance
 * window, since the solver only approximates limits and anchors. The tests share MakeBar for a
 * dynamic bar and Droop for its tilt.
 */
#include "engine/physics/Joint.h"

#include <gtest/gtest.h>

#include "engine/physics/CharacterJoint.h"
#include "engine/physics/FixedJoint.h"
#include "engine/physics/HingeJoint.h"
#include "engine/physics/PhysicsTestScene.h"
#include "engine/testing/EngineTest.h"

namespace Engine {
namespace {

using Testing::MakeBox;

class JointTest : public Testing::EngineTest {
protected:
    // A 2 m bar along x, centred at the origin, with a body.
    Rigidbody& MakeBar(const std::string& name, Vector3 at) {
        auto& box = MakeBox(name, at, Vector3(2, 0.2f, 0.2f));
        return box.GetGameObject().AddComponent<Rigidbody>();
    }
    // Angle of the bar below the horizontal, in degrees (positive: its free end hangs down).
    static float Droop(const Rigidbody& bar) {
        Vector3 along = bar.GetTransform().Right();
        // The y of the bar's unit x axis is the sine of its slope: y = -0.5 gives asin -30, so a
        // droop of 30 degrees. The clamp stops rounding just past 1 from turning asin into NaN.
        return -std::asin(std::clamp(along.y, -1.0f, 1.0f)) * Mathf::Rad2Deg;
    }
};

TEST_F(JointTest, AHingeSwingsWithinItsLimits) {
    struct Case {
        bool limits;
        float minDroop, maxDroop;
    };
    // A free bar should end hanging straight down, near 90 degrees; a limited one should stop near
    // 30.
    for (Case c : {Case{false, 80.0f, 100.0f}, Case{true, 25.0f, 33.0f}}) {
        SCOPED_TRACE(c.limits ? "limited" : "free");
        Rigidbody& bar = MakeBar("Bar", Vector3(1, 0, 0));
        auto& hinge = bar.GetGameObject().AddComponent<HingeJoint>();
        hinge.SetAnchor(Vector3(-1, 0, 0));  // the bar's left end, at the world origin
        hinge.SetAxis(Vector3::Forward());
        hinge.SetUseLimits(c.limits);
        // Set in both cases, so the free one also shows that limits are ignored while the flag is
        // off. The range is symmetric, so the sign of the hinge angle doesn't matter.
        hinge.SetLimits(JointLimits{-30.0f, 30.0f});
        // Damps the swing so that the bar has settled when the 8 seconds are over.
        bar.SetAngularDrag(5.0f);
        StepSeconds(8.0f, 0.02f);
        float droop = Droop(bar);
        EXPECT_GT(droop, c.minDroop);
        EXPECT_LT(droop, c.maxDroop);
        EXPECT_NEAR(std::fabs(hinge.Angle()), droop, 2.0f);
        // The anchored end stays at the origin.
        EXPECT_LT(bar.GetTransform().TransformPoint(Vector3(-1, 0, 0)).Magnitude(), 0.05f);
        // The next case builds its bar in the same place, so this one has to be gone at once.
        Object::DestroyImmediate(&bar.GetGameObject());
    }
}

TEST_F(JointTest, AHingeMotorTurnsTheBody) {
    Rigidbody& wheel = MakeBar("Wheel", Vector3::Zero());
    wheel.SetUseGravity(false);
    auto& hinge = wheel.GetGameObject().AddComponent<HingeJoint>();
    // The anchor keeps its default, the bar's centre, so the wheel turns on the spot and its
    // position must stay at the origin.
    hinge.SetAxis(Vector3::Up());
    hinge.SetUseMotor(true);
    hinge.SetMotor(JointMotor{90.0f, 1000.0f});
    StepSeconds(0.5f, 0.02f);
    // 90 degrees per second for 0.5 s makes 45 degrees.
    EXPECT_NEAR(std::fabs(hinge.Angle()), 45.0f, 3.0f);
    EXPECT_NEAR(wheel.AngularVelocity().Magnitude(), 90.0f * Mathf::Deg2Rad, 0.05f);
    EXPECT_LT(wheel.GetTransform().Position().Magnitude(), 1e-3f);
}

TEST_F(JointTest, AFixedJointCarriesItsBodyAlong) {
    MakeBox("Floor", Vector3(0, -0.5f, 0), Vector3(20, 1, 20));
    Rigidbody& base = MakeBar("Base", Vector3(0, 2, 0));
    Rigidbody& top = MakeBar("Top", Vector3(0, 2.5f, 0));
    auto& joint = top.GetGameObject().AddComponent<FixedJoint>();
    joint.SetConnectedBody(&base);
    base.AddForce(Vector3(3, 0, 0), ForceMode::VelocityChange);
    StepSeconds(3.0f, 0.02f);
    Vector3 offset = top.GetTransform().Position() - base.GetTransform().Position();
    // Compared in world axes, so the test also fails if the pair tips over while keeping its
    // distance.
    EXPECT_LT(Vector3::Distance(offset, Vector3(0, 0.5f, 0)), 0.03f);
    EXPECT_GT(base.GetTransform().Position().x, 1.0f);
    // The floor's top is at y = 0 and the bar is 0.2 high, so its centre rests at 0.1.
    EXPECT_NEAR(base.GetTransform().Position().y, 0.1f, 0.05f);
}

TEST_F(JointTest, ACharacterJointLimitsTheSwing) {
    // A bar hanging from the world by its left end, with the swing about z limited to 20 degrees.
    Rigidbody& bar = MakeBar("Limb", Vector3(1, 0, 0));
    auto& joint = bar.GetGameObject().AddComponent<CharacterJoint>();
    joint.SetAnchor(Vector3(-1, 0, 0));
    joint.SetAxis(Vector3::Right());
    joint.SetSwingAxis(Vector3::Up());
    // With twist about x and the swing axis on y, the third axis is z, the one gravity turns the
    // bar about. Swing1 stays at 40, so a mix-up of the two limits would overshoot the 24 degree
    // bound.
    joint.SetSwing2Limit({20.0f});
    bar.SetAngularDrag(2.0f);
    StepSeconds(3.0f, 0.02f);
    EXPECT_GT(Droop(bar), 15.0f);
    EXPECT_LT(Droop(bar), 24.0f);
}

}  // namespace
}  // namespace Engine
