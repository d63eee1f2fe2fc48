#include "duels/ArenaRatingPanel.h"

#include <algorithm>
#include <cstdlib>

#include "core/flow/GameSettingsManager.h"
#include "core/saves/Saves.h"
#include "core/saves/Serializer.h"
#include "engine/core/Clock.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Timers.h"

using Modules::Saves::Saves;
using Modules::Saves::Serializer;

namespace {

int Draw(Engine::Vector2 range) {
    return int(Engine::Random::Shared().Range(range.x, range.y));
}

}  // namespace

const Jolvek::ArenaConfig& ArenaRatingPanel::ArenaConfig() const {
    const Jolvek::ArenaConfig* config = _arenaConfig.Get();
    return config ? *config : _fallbackArenaConfig;
}

void ArenaRatingPanel::OnEnable() {
    BuildDashboard();
    if (_isScrool)
        _unaccountedPoints = Saves::UnaccountedPoints().OnChanged.Subscribe(
            [this](int value) { UnaccountedPoints_OnChanged(value); });
}

void ArenaRatingPanel::Start() {
    OnCreateDashboard.Invoke();
}

void ArenaRatingPanel::OnDisable() {
    _unaccountedPoints = {};
    _infoHeroLists.clear();
}

void ArenaRatingPanel::BuildDashboard() {
    ArenaRatingData::Register();
    _infoHeroLists.clear();
    if (_isDeleteSave) {
        Saves::UnaccountedPoints().SetValue(0);
        Serializer::Delete(ARENA_SAVE);
    }
    _arenaSaveData = Serializer::Load<ArenaRatingData>(ARENA_SAVE);
    if (_arenaSaveData && !_arenaSaveData->InfoHeroDatas.empty())
        LoadDashboard();
    else
        CreateHeroPanel(ArenaConfig().PointPlayerStart(), ArenaConfig().PointsFirstFakePlayer());
}

void ArenaRatingPanel::CreateHeroPanel(int startPlayerPoint, int fakeFirstEnemyPoint) {
    const Jolvek::ArenaConfig& config = ArenaConfig();
    const int count = config.NumberPlayersStart();
    for (int k = 0; k < count; ++k) {
        if (k == 0) {
            _infoHeroLists.push_back({config.NamePlayer(), startPlayerPoint, ""});
            _currentPointPlayer = startPlayerPoint;
            continue;
        }
        std::string name = EnemyName();
        // k runs over 1..count onto 200..fakeFirstEnemyPoint.
        const float spread = float(k - 1) / float(count - 1);
        const float start = 200.0f + float(fakeFirstEnemyPoint - 200) * spread;
        const int points = int(start + Engine::Random::Shared().Range(config.PointsRandomStartAdd().x,
                                                                      config.PointsRandomStartAdd().y));
        _infoHeroLists.push_back({std::move(name), points, RandomSkinId()});
    }
    SortHeroes();
    _currentIndexPlayer = PlayerIndex();
    SaveInformation();
}

void ArenaRatingPanel::LoadDashboard() {
    const Jolvek::ArenaConfig& config = ArenaConfig();
    std::vector<InfoHeroData>& saved = _arenaSaveData->InfoHeroDatas;
    auto player = std::find_if(saved.begin(), saved.end(), [&](const InfoHeroData& hero) {
        return hero.NameHero == config.NamePlayer();
    });
    if (player == saved.end()) {
        Engine::Log::Warningf("Save file {} holds no player: the player joins at the start points",
                              ARENA_SAVE);
        saved.insert(saved.begin(), {config.NamePlayer(), config.PointPlayerStart(), ""});
        player = saved.begin();
    }
    const int unaccounted = Saves::UnaccountedPoints().Value();
    for (InfoHeroData& hero : saved) {
        if (&hero == &*player) {
            _currentPointPlayer = hero.Point + unaccounted;
            hero.Point = std::max(_currentPointPlayer, 0);
        } else if (hero.SkinId.empty()) {
            hero.SkinId = RandomSkinId();
        }
        _infoHeroLists.push_back(hero);
    }
    if (_isRecalculation) {
        const double seconds =
            std::abs(double(int64_t(Engine::Clock::Now().SecondsSince(_arenaSaveData->LastSaveDashboard))));
        if (seconds > config.PerSecondRecalculation())
            Recalculation(seconds > config.PerSecondRecalculationLongTime()
                              ? config.CountFakeLongPlayGameEnemy()
                              : config.CountFakePlayGameEnemy(),
                          false);
    }
    SortHeroes();
    _currentIndexPlayer = PlayerIndex();
    // The merged points are saved before they leave Saves.UnaccountedPoints.
    _arenaSaveData->LeagueNumber = 0;
    _arenaSaveData->LastSaveDashboard = Engine::Clock::Now();
    if (Serializer::Save(ARENA_SAVE, *_arenaSaveData))
        Saves::UnaccountedPoints().SetValue(0);
    else
        Engine::Log::Errorf("Save file {} not written: the unaccounted points stay", ARENA_SAVE);
}

void ArenaRatingPanel::Recalculation(int countPlayGames, bool isOnlyWin) {
    const Jolvek::ArenaConfig& config = ArenaConfig();
    Engine::Random& random = Engine::Random::Shared();
    for (InfoHeroData& hero : _infoHeroLists) {
        if (hero.NameHero == config.NamePlayer()) continue;
        const int games = random.Range(0, countPlayGames + 1);
        for (int game = 0; game < games; ++game) {
            const bool won = isOnlyWin || random.Range(0, countPlayGames + 1) != 0;
            hero.Point += won ? Draw(config.PointsWin()) : -Draw(config.PointsLose());
        }
    }
}

void ArenaRatingPanel::SortHeroes() {
    std::stable_sort(_infoHeroLists.begin(), _infoHeroLists.end(),
                     [](const InfoHeroData& a, const InfoHeroData& b) { return a.Point < b.Point; });
    std::reverse(_infoHeroLists.begin(), _infoHeroLists.end());
}

int ArenaRatingPanel::PlayerIndex() const {
    const std::string& name = ArenaConfig().NamePlayer();
    for (size_t i = 0; i < _infoHeroLists.size(); ++i)
        if (_infoHeroLists[i].NameHero == name) return int(i);
    return 0;
}

std::string ArenaRatingPanel::EnemyName() const {
    const NameEnemy* names = _nameConfig.Get();
    std::string name = names ? names->GetName() : NameEnemy::DEFAULT_NAME;
    if (name == ArenaConfig().NamePlayer()) name = NameEnemy::DEFAULT_NAME;
    if (name == ArenaConfig().NamePlayer()) name += " 2";
    return name;
}

std::string ArenaRatingPanel::RandomSkinId() {
    std::vector<const std::string*> ids;
    const auto* manager = JolvoManager::GameSettingsManager::Instance();
    if (const auto* settings = manager ? manager->StorePageSettings() : nullptr)
        for (const auto& page : settings->StorePages())
            for (const auto& item : page.Items())
                if (item) ids.push_back(&item->Id());
    if (ids.empty()) return "";
    return *ids[size_t(Engine::Random::Shared().Range(0, int(ids.size())))];
}

bool ArenaRatingPanel::SaveInformation() {
    ArenaRatingData::Register();
    ArenaRatingData data;
    data.LastSaveDashboard = Engine::Clock::Now();
    data.LeagueNumber = 0;
    data.InfoHeroDatas = _infoHeroLists;
    if (Serializer::Save(ARENA_SAVE, data)) return true;
    Engine::Log::Errorf("Save file {} not written", ARENA_SAVE);
    return false;
}

void ArenaRatingPanel::UnaccountedPoints_OnChanged(int newPoint) {
    if (newPoint < 0) isDown = true;
    // A first-ranked win only shows the points; otherwise the player's hero
    // takes them and the heroes stand again.
    if (_currentIndexPlayer != 0 || isDown) {
        const size_t index = size_t(PlayerIndex());
        if (index < _infoHeroLists.size()) {
            _infoHeroLists[index].Point += newPoint;
            const int total = _infoHeroLists[index].Point;
            SortHeroes();
            const int newIndex = PlayerIndex();
            if (newIndex != _currentIndexPlayer) _currentPointPlayer = total;
            _currentIndexPlayer = newIndex;
        }
    }
    Engine::Timers::After(_durationUpdateRaitinig, [this] { OnCompleteDashboard.Invoke(); },
                          {.scene = GetGameObject().GetScene(), .owner = this});
}
