#pragma once
// The component on a level template. On the level object's first frame it
// completes the level by its LevelType: a hand-made level (Custom) already
// holds its track and only receives its finish; SegmentsGenerate lays the
// config's first constructor list; SegmentsRestartLevel (and AutoGenerate
// while the level count has not changed since the last generated level) lays
// the recorded segments of the last generated level again; AutoGenerate
// otherwise generates a new level. Segments are laid end to end along +z, each
// created asynchronously by address as a child of the level object, by the
// rule of SegmentTrack (the one hand-made levels are laid by).
//
// Content faults are mended, never fatal: an empty segment list or a segment
// whose address has no template is logged with the level's name and skipped,
// and the level still gets its finish (at the finish offset when nothing was
// laid). A missing finish template or GameAssets is logged and no finish placed.
#include <string>
#include <vector>

#include "core/flow/LevelSegmentsConfig.h"
#include "core/flow/LevelType.h"
#include "core/flow/SegmentTrack.h"
#include "engine/assets/InstanceHandle.h"
#include "engine/math/Vector3.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Transform.h"

class LevelController : public Engine::Behaviour {
public:
    static constexpr float OFFSET_FLOOR_Z = 7.940776f;
    static constexpr float OFFSET_FINISH_Z = 3.970383f;
    static constexpr float HEIGHT_OFFSET = 7.2f;

    Engine::Ref<Engine::Transform> _pointStart;
    Engine::Ref<Engine::Transform> _pointFinish;
    LevelType _levelType = LevelType::Custom;
    Engine::Vector3 _offsetFloor = Engine::Vector3(0.0f, 0.0f, OFFSET_FLOOR_Z);
    Engine::Vector3 _offsetFinish = Engine::Vector3(0.0f, 0.0f, OFFSET_FINISH_Z);
    float _heightOffset = HEIGHT_OFFSET;
    // Owned by whoever set it (the settings asset, a test fixture); outlives the level.
    LevelSegmentsConfig* _levelSegmentsConfig = nullptr;

    // Which entry of GameAssets.Finish the level numbered `levelNumber` (1, 2, …)
    // finishes with: 0 the multiplier finish, 1 or 2 a boss-duel finish.
    static int FinishVariant(int levelNumber, int bossPeriod, int changePeriod);

    // Creates the finish for the level being played at a world position, as a
    // child of the level object; null (logged) when its template is missing.
    Engine::GameObject* GenerateFinish(Engine::Vector3 position);
    // Lays the config's first constructor list in order.
    void GenerateConstructor();
    // Lays the recorded segments of the last generated level again.
    void GenerateConstructorRestart();

    Engine::Vector3 PositionFinish() const { return _positionFinish; }
    Engine::Vector3 SumPosition() const { return _sumPosition; }
    // The segments requested so far (in laying order).
    const std::vector<Engine::InstanceHandle>& Segments() const { return _segments; }

    void Start() override;

protected:
    // A new generated level; ends by placing the finish. Until the generator
    // is built it lays nothing and places the finish at the finish offset.
    virtual void GenerateNewLevel();

private:
    // Lays one segment on `track` (on the recorded floor when `recordedUp` is given);
    // false (logged) when its template is missing.
    bool LayConstructorSegment(SegmentTrack& track, const SegmentLevelAddressed& segment,
                               const bool* recordedUp);
    void FinishConstructor(const SegmentTrack& track, size_t listed);

    Engine::Vector3 _positionFinish = Engine::Vector3::Zero();
    Engine::Vector3 _sumPosition = Engine::Vector3::Zero();
    std::vector<Engine::InstanceHandle> _segments;
};
