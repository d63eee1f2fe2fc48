#pragma once
// Lays the multiplier floors of the finish on its first frame:
// GameSettings.MaxSectorVisible floors, floor j from template j modulo the
// number of templates, at _offsetFinish x j under the generator, each reporting
// to the win detector; then labels them (SetupMultipliers) and relabels them
// whenever the push-force or the wall upgrade level changes.
//
// Multipliers, with s = StepFinishSector, u = SectorFinishUp, t =
// ThroughTheAmount, P and W the push-force and wall levels:
//   shift = min(t x max(0, P - u - 1), t x W)
//   floor i: 1 + s x (shift + i), and half a step more per floor above
//   _floorOfIncrease (counted from shift + i).
// Needs GameSettingsManager's settings (without them nothing is laid, logged).
#include <string>
#include <vector>

#include "engine/assets/AssetReference.h"
#include "engine/core/Event.h"
#include "engine/math/Vector3.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"

class FinishAltertativeLogic;
class FinishFactory;
struct GameSettings;

class FinishFlorGenerator : public Engine::Behaviour {
public:
    // The floors' shift by the upgrade levels (integer arithmetic).
    static int Shift(const GameSettings& settings, int pushForce, int walls);
    // The multiplier of floor `floor` (0-based), in the game's float order.
    static float Multiplier(int floor, int shift, float step, int floorOfIncrease);
    // "X" and the multiplier in the number format ("0.0": one decimal).
    static std::string Label(float multiplier, const std::string& format);

    std::vector<Engine::AssetReference> _pfFloor;
    Engine::Ref<::FinishAltertativeLogic> _finishAltertativeLogic;
    Engine::Vector3 _offsetFinish{0.0f, 0.0f, 4.538228f};
    std::string _formatString = "0.0";
    int _floorOfIncrease = 75;

    const std::vector<Engine::Ref<FinishFactory>>& FloorExisting() const { return _floorExisting; }
    // Labels every floor for the current upgrade levels (the argument is ignored).
    void SetupMultipliers(int = 0);

    void Start() override;
    void OnDestroy() override;

private:
    std::vector<Engine::Ref<FinishFactory>> _floorExisting;
    Engine::Subscriptions _subscriptions;
};
