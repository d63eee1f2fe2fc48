#pragma once
// A glass wall pane and its burst. On the first frame the pane (`glass`) is
// on and the pieces' holder (`pieces`) off; each piece of `piesesList` gets
// its velocity (the unit vector from 1 unit behind the pane's centre to the
// piece), a random spin (x in [-30, 0], y and z in [-10, 10]) and its mask
// clamp01((6 - distance from the centre) / 6): pieces 6 or more away stay still.
//
// ToGlassBreak(x) starts the burst at the character's x: the pane goes off,
// the pieces on, centred at x, and the effect (`GlassFX`) moves by x and
// plays; then, every frame for about half a second (t grows by 2 x frame time
// up to 1), each piece falls by its gravity (-0.196 x frame time per frame),
// flies by mask x velocity x 20 x frame time, spins, and shrinks from t = 0.5
// to nothing at t = 1; then the pieces go off. The holder turns by 0 or 1
// degree about y. A key press of "A" starts the burst again at the last x.
#include <vector>

#include "engine/anim/MeshRenderer.h"
#include "engine/fx/ParticleSystem.h"
#include "engine/math/Vector3.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Routine.h"

class Glass_Vertical : public Engine::Behaviour {
public:
    Engine::Ref<Engine::GameObject> pieces;
    Engine::Ref<Engine::GameObject> glass;
    Engine::Ref<Engine::ParticleSystem> GlassFX;
    float x = 0.0f;
    std::vector<Engine::Ref<Engine::MeshRenderer>> piesesList;
    std::vector<Engine::Vector3> velocityAngular;
    std::vector<Engine::Vector3> velocity;
    std::vector<float> gravityFall;
    std::vector<float> distMask;

    void ToGlassBreak(float playerX);

    void Start() override;
    void Update() override;

private:
    Engine::Routine GlassBreak();
};
