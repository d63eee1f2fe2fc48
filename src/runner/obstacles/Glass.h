#pragma once
// A glass floor pane: its pieces (every descendant named "piece", found on the
// first frame) crack around the character's feet as its weight grows and, at
// the last crack level, fall away in a widening circle. Distances are measured
// in the ground plane from the character's position 1 unit forward.
//
// While a character is on the pane (`player`), every frame and for each piece:
// the crack level is the number of `_weightRange` steps at or below
// `weightPlayer`, minus 1. At level `_maxBreak` (or once breaking), the pane
// breaks: the falling circle grows by 0.2 x the physics step per piece visited
// and a piece inside it takes a falling step; otherwise a piece nearer than
// `maxRad` x level / `_maxBreak` tilts by clamp01(1 - d / maxRad) x 2 x level,
// never less than before. The first frame with a character also tilts every
// piece by its random factors x 2 x level x clamp01(1 - d / 6). With no
// character on the pane the pieces keep falling for `_timeDuration` seconds
// after the last falling step, then stay. A falling step: speed += physics
// step x 12.8, down by speed x frame time, spun by its spin x speed x frame
// time degrees. The pieces' motion is computed here: the template makes each
// a kinematic body, so the physics world sees them where they are drawn.
// An `obstacle` trace line tells each new crack level and the start of the fall.
#include <vector>

#include "engine/math/Vector3.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Transform.h"

class Glass : public Engine::Behaviour {
public:
    static constexpr const char* PIECE_NAME = "piece";

    std::vector<int> _weightRange;
    bool _isDestroyed = true;
    std::vector<Engine::Ref<Engine::Transform>> pieses;
    std::vector<Engine::Vector3> randPiesesRot;
    std::vector<float> level;
    std::vector<float> speed;
    std::vector<Engine::Vector3> velocityAngular;
    int fractureMagnitude = 0;
    int weightPlayer = 0;
    Engine::Ref<Engine::Transform> player;
    float maxRad = 4.0f;
    float radFall = 0.0f;
    int _maxBreak = 5;
    bool isBrocken = false;
    bool _isBreaking = false;
    float _timeDuration = 3.0f;
    float _time = 0.0f;

    void Start() override;
    void Update() override;

private:
    float Distance(const Engine::Transform& piece, const Engine::Transform& character) const;
    void FallStep(size_t index);

    int _tracedMagnitude = -1;  // what the trace line said last
    bool _tracedBreaking = false;
};
