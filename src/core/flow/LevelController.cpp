/*
 * Start picks a route by level type, and the routes here end in GenerateFinish. The constructor
 * routes pass their segments through one SegmentTrack, which supplies each position, and
 * LayConstructorSegment requests the object there. FinishConstructor then turns the end of the
 * track into _positionFinish, so it must run before GenerateFinish is given that value. Positions
 * come from the listed lengths, not from loaded objects, so laying does not wait for the
 * asynchronous instances.
 */
#include "core/flow/LevelController.h"

#include "core/flow/GameAssets.h"
#include "core/saves/Saves.h"
#include "engine/assets/Assets.h"
#include "engine/core/Log.h"
#include "engine/core/Trace.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Templates.h"

namespace {

using Modules::Saves::Saves;

nlohmann::ordered_json Xyz(const Engine::Vector3& v) {
    return nlohmann::ordered_json::array({v.x, v.y, v.z});
}

}  // namespace

int LevelController::FinishVariant(int levelNumber, int bossPeriod, int changePeriod) {
    // A period of zero or less is caught before it is used as a divisor. With periods 3 and 2,
    // level 9 is boss level 3 and (3 - 1) / 2 = 1 is odd, giving 2; level 15 is boss level 5 and 4
    // / 2 = 2 is even, giving 1.
    if (bossPeriod <= 0 || levelNumber % bossPeriod != 0) return 0;
    if (changePeriod <= 0) return 1;
    int ordinal = levelNumber / bossPeriod;
    return ((ordinal - 1) / changePeriod) % 2 == 1 ? 2 : 1;
}

void LevelController::Start() {
    // AutoGenerate rebuilds only with a config, an unchanged level count and at least one record.
    // The config test comes before the call through the pointer.
    const bool restart = _levelType == LevelType::SegmentsRestartLevel ||
                         (_levelType == LevelType::AutoGenerate && _levelSegmentsConfig &&
                          Saves::CurrentLevelAutoGenerate().Value() == Saves::LevelComplete().Value() &&
                          !_levelSegmentsConfig->SegmentsLastLevel().empty());
    if (restart) {
        GenerateConstructorRestart();
        GenerateFinish(_positionFinish);
    } else if (_levelType == LevelType::SegmentsGenerate) {
        GenerateConstructor();
        GenerateFinish(_positionFinish);
    } else if (_levelType == LevelType::Custom) {
        float z = 0.0f;
        if (_pointFinish) {
            z = _pointFinish->Position().z;
        } else {
            Engine::Log::Errorf("Level '{}' has no finish point: its finish stands at the origin",
                                GetGameObject().Name());
        }
        // Only the marker's z is used, so the finish stays on the track's axis wherever the marker
        // stands sideways or in height.
        GenerateFinish(Engine::Vector3(0.0f, 0.0f, z));
    } else {
        GenerateNewLevel();
    }
}

void LevelController::GenerateNewLevel() {
    Engine::Log::Warningf("Level '{}': no generator, the level has no segments", GetGameObject().Name());
    GenerateFinish(_offsetFinish);
}

bool LevelController::LayConstructorSegment(SegmentTrack& track, const SegmentLevelAddressed& segment,
                                            const bool* recordedUp) {
    const std::string& address = segment.SegmentTemplate().Address();
    // Tested before the track is advanced, so a skipped segment leaves no gap and the next one
    // takes its place.
    if (!Engine::Templates::Has(address)) {
        Engine::Log::Errorf("Level '{}': segment '{}' has no template: skipped", GetGameObject().Name(),
                            address);
        return false;
    }
    // A rebuild passes the recorded floor and leaves the segment type out of the placement; a
    // first laying passes the type.
    auto placed = recordedUp ? track.LayOnFloor(segment.LenghtSegment(), *recordedUp)
                             : track.Lay(segment.SegmentType(), segment.LenghtSegment());
    _segments.push_back(Engine::Assets::InstantiateAsync(address, placed.position,
                                                         Engine::Quaternion::Identity(), &GetTransform()));
    Engine::Trace::Write("level", {{"event", "segment"},
                                   {"name", GetGameObject().Name()},
                                   {"address", address},
                                   {"position", Xyz(placed.position)}});
    _sumPosition = track.SumPosition();
    return true;
}

void LevelController::FinishConstructor(const SegmentTrack& track, size_t listed) {
    // Counts listed entries, not laid ones, so a list whose segments were all skipped does not add
    // this error to theirs.
    if (listed == 0)
        Engine::Log::Errorf("Level '{}' lists no segment: only its finish is placed", GetGameObject().Name());
    _positionFinish = track.FinishPosition(_offsetFinish);
}

void LevelController::GenerateConstructor() {
    SegmentTrack track(_offsetFloor, _heightOffset);
    // Stays null without a config or a constructor list; both cases then report zero listed
    // segments, like an empty list.
    const std::vector<SegmentLevelAddressed>* list = nullptr;
    if (_levelSegmentsConfig && !_levelSegmentsConfig->SegmentConstructors().empty())
        list = &_levelSegmentsConfig->SegmentConstructors().front();
    if (list)
        for (const auto& segment : *list) LayConstructorSegment(track, segment, nullptr);
    FinishConstructor(track, list ? list->size() : 0);
}

void LevelController::GenerateConstructorRestart() {
    SegmentTrack track(_offsetFloor, _heightOffset);
    size_t listed = 0;
    if (_levelSegmentsConfig) {
        const auto& records = _levelSegmentsConfig->SegmentsLastLevel();
        listed = records.size();
        // The start point must stand on the same floor as the first segment. SetPosition also puts
        // its x and z at zero.
        if (!records.empty() && records.front().IsUp && _pointStart)
            _pointStart->SetPosition(Engine::Vector3(0.0f, _heightOffset, 0.0f));
        for (const auto& record : records) LayConstructorSegment(track, record.SegmentLevel, &record.IsUp);
    }
    FinishConstructor(track, listed);
}

Engine::GameObject* LevelController::GenerateFinish(Engine::Vector3 position) {
    // The save counts completed levels, so the level being played is one higher: 8 completed means
    // level 9.
    int number = Saves::LevelComplete().Value() + 1;
    int variant = FinishVariant(number, Saves::GetPeriodShowBoss(), Saves::BossFightChangePeriod().Value());
    GameAssets* assets = GameAssets::Instance();
    std::string address;
    // FinishVariant yields 0 to 2, so the cast cannot wrap; the size test covers a shorter Finish
    // list, which leaves the address empty.
    if (assets && size_t(variant) < assets->Finish.size())
        address = assets->Finish[size_t(variant)].Address();
    if (address.empty() || !Engine::Templates::Has(address)) {
        Engine::Log::Errorf("Level '{}': finish {} has no template{}: no finish is placed",
                            GetGameObject().Name(), variant, address.empty() ? "" : " '" + address + "'");
        return nullptr;
    }
    Engine::GameObject* finish =
        Engine::Instantiate(address, position, Engine::Quaternion::Identity(), &GetTransform());
    Engine::Trace::Write("level", {{"event", "finish"},
                                   {"name", GetGameObject().Name()},
                                   {"address", address},
                                   {"variant", variant},
                                   {"position", Xyz(position)}});
    return finish;
}
