/*
 * Builds a ranked board of the player and made-up opponents, from the save file or from scratch,
 * and animates the player's change of rank when new points come in. _infoHeroLists holds all
 * heroes, most points first; _infoHeroDashboardLists holds the league markers and the few rows
 * around the player. A build sorts the heroes, creates the rows, orders them and then scrolls, and
 * each step uses what the one before left. Later point changes move the player through a hidden
 * copy of its row, in delayed steps that end with OnCompleteDashboard.
 */
#include "duels/ArenaRatingPanel.h"

#include <algorithm>
#include <cstdlib>

#include "core/flow/GameSettingsManager.h"
#include "core/saves/Saves.h"
#include "core/saves/Serializer.h"
#include "engine/anim/Animator.h"
#include "engine/core/Clock.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Templates.h"
#include "engine/scene/Timers.h"
#include "engine/tween/Tweens.h"
#include "runner/skins/PortraitPlacement.h"
#include "runner/skins/PortraitSprite.h"

using Modules::Saves::Saves;
using Modules::Saves::Serializer;

namespace {

int Draw(Engine::Vector2 range) {
    // The fraction is cut toward zero, so a draw of 7.9 gives 7.
    return int(Engine::Random::Shared().Range(range.x, range.y));
}

}  // namespace

const Jolvek::ArenaConfig& ArenaRatingPanel::ArenaConfig() const {
    const Jolvek::ArenaConfig* config = _arenaConfig.Get();
    // The fallback lets callers use the settings without a null check.
    return config ? *config : _fallbackArenaConfig;
}

void ArenaRatingPanel::OnEnable() {
    BuildDashboard();
    // Subscribed after the build, because the build itself may set the unaccounted points to 0 and
    // that is no new result to show.
    if (_isScrool)
        _unaccountedPoints = Saves::UnaccountedPoints().OnChanged.Subscribe(
            [this](int value) { UnaccountedPoints_OnChanged(value); });
}

void ArenaRatingPanel::Start() {
    OnCreateDashboard.Invoke();
}

void ArenaRatingPanel::OnDisable() {
    _unaccountedPoints = {};
    ClearRows();
    _infoHeroLists.clear();
}

void ArenaRatingPanel::OnDestroy() {
    _unaccountedPoints = {};
}

void ArenaRatingPanel::ClosePanel() {
    GetGameObject().SetActive(false);
}

void ArenaRatingPanel::ClearRows() {
    // Delayed steps remember the count they started with, so raising it cancels those still
    // waiting.
    ++_buildCount;
    _isSmooth = false;
    // Rows that report IsRanking() are dropped from the list but not destroyed: ViewHeroes() fills
    // the _infoLeague markers again on the next build.
    for (const auto& ref : _infoHeroDashboardLists)
        if (InfoHeroDashboardPanel* row = ref.Get(); row && !row->IsRanking() && !row->IsDestroyPending())
            Engine::Object::Destroy(&row->GetGameObject());
    // The copy is normally in the list as well, so the loop may already have destroyed it; the
    // pending check prevents a second Destroy.
    if (InfoHeroDashboardPanel* copy = _currentSmoothDashboard.Get(); copy && !copy->IsDestroyPending())
        Engine::Object::Destroy(&copy->GetGameObject());
    _currentSmoothDashboard = nullptr;
    _infoHeroDashboardLists.clear();
}

// Leaves out rows that are gone or marked for destruction, so callers can use the pointers without
// checks as long as they do not keep them.
std::vector<InfoHeroDashboardPanel*> ArenaRatingPanel::Rows() const {
    std::vector<InfoHeroDashboardPanel*> rows;
    for (const auto& ref : _infoHeroDashboardLists)
        if (InfoHeroDashboardPanel* row = ref.Get(); row && !row->IsDestroyPending()) rows.push_back(row);
    return rows;
}

void ArenaRatingPanel::BuildDashboard() {
    ArenaRatingData::Register();
    _infoHeroLists.clear();
    // Points shown on the last board are still in Saves.UnaccountedPoints and get merged by the
    // load below, so this count starts again from 0.
    _shownUnaccountedPoints = 0;
    ClearRows();
    if (_isDeleteSave) {
        // Cleared with the file, or points earned on the old board would be merged into the new
        // one by a later load.
        Saves::UnaccountedPoints().SetValue(0);
        Serializer::Delete(ARENA_SAVE);
    }
    _arenaSaveData = Serializer::Load<ArenaRatingData>(ARENA_SAVE);
    // A file with an empty hero list is treated like no file and gives a new board.
    if (_arenaSaveData && !_arenaSaveData->InfoHeroDatas.empty())
        LoadDashboard();
    else
        CreateHeroPanel(ArenaConfig().PointPlayerStart(), ArenaConfig().PointsFirstFakePlayer());
    SetTitleLeague();
}

void ArenaRatingPanel::CreateHeroPanel(int startPlayerPoint, int fakeFirstEnemyPoint) {
    const Jolvek::ArenaConfig& config = ArenaConfig();
    // The player has its entry even on a board configured without heroes.
    const int count = std::max(config.NumberPlayersStart(), 1);
    for (int k = 0; k < count; ++k) {
        if (k == 0) {
            // The player's skin id stays empty because LoadPortrait() takes the player's skin from
            // the store selection.
            _infoHeroLists.push_back({config.NamePlayer(), startPlayerPoint, ""});
            _currentPointPlayer = startPlayerPoint;
            continue;
        }
        std::string name = EnemyName();
        // k runs over 1..count onto 200..fakeFirstEnemyPoint.
        const float spread = float(k - 1) / float(count - 1);
        // With 5 entries and fakeFirstEnemyPoint = 1000, k = 1..4 gives 200, 400, 600 and 800
        // before the random part. The divisor is at least 1, as only k >= 1 gets here and that
        // needs count >= 2.
        const float start = 200.0f + float(fakeFirstEnemyPoint - 200) * spread;
        const int points = int(start + Engine::Random::Shared().Range(config.PointsRandomStartAdd().x,
                                                                      config.PointsRandomStartAdd().y));
        _infoHeroLists.push_back({std::move(name), points, RandomSkinId()});
    }
    SortHeroes();
    ViewHeroes();
    SortHeroesDashboard();
    SaveInformation();
    ScroolToPlayer();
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
        // The insert may move the elements, so the old iterator can no longer be used.
        player = saved.begin();
    }
    const int unaccounted = Saves::UnaccountedPoints().Value();
    for (InfoHeroData& hero : saved) {
        if (&hero == &*player) {
            // The running total keeps its sign while the listed points stop at 0: 30 saved and -50
            // unaccounted give -20 here and 0 in the list.
            _currentPointPlayer = hero.Point + unaccounted;
            hero.Point = std::max(_currentPointPlayer, 0);
        } else if (hero.SkinId.empty()) {
            // Written through the reference into the loaded data, which is saved below, so the
            // opponent keeps this skin on later loads.
            hero.SkinId = RandomSkinId();
        }
        _infoHeroLists.push_back(hero);
    }
    if (_isRecalculation) {
        // A clock that was set back gives a negative span; the absolute value makes it count like
        // the same time passed. With limits of 600 and 86400 seconds, a gap of 500 changes
        // nothing, 3600 uses the normal game count and 90000 the long one.
        const double seconds =
            std::abs(double(int64_t(Engine::Clock::Now().SecondsSince(_arenaSaveData->LastSaveDashboard))));
        if (seconds > config.PerSecondRecalculation())
            Recalculation(seconds > config.PerSecondRecalculationLongTime()
                              ? config.CountFakeLongPlayGameEnemy()
                              : config.CountFakePlayGameEnemy(),
                          false);
    }
    SortHeroes();
    ViewHeroes();
    SortHeroesDashboard();
    // The merged points are saved before they leave Saves.UnaccountedPoints.
    _arenaSaveData->LeagueNumber = 0;
    _arenaSaveData->LastSaveDashboard = Engine::Clock::Now();
    if (Serializer::Save(ARENA_SAVE, *_arenaSaveData))
        Saves::UnaccountedPoints().SetValue(0);
    else
        Engine::Log::Errorf("Save file {} not written: the unaccounted points stay", ARENA_SAVE);
    ScroolToPlayer();
}

// Plays made-up games for the opponents only. With countPlayGames = 4 an opponent plays 0 to 4
// games and loses each with a chance of one in five, or none at all when isOnlyWin is set. Points
// are not held at 0 here.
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

// Sorting upward and then reversing puts the most points first but turns ties around: A 100, B
// 100, C 50 becomes B, A, C. SortHeroesDashboard() places its rows by the same scheme.
void ArenaRatingPanel::SortHeroes() {
    std::stable_sort(_infoHeroLists.begin(), _infoHeroLists.end(),
                     [](const InfoHeroData& a, const InfoHeroData& b) { return a.Point < b.Point; });
    std::reverse(_infoHeroLists.begin(), _infoHeroLists.end());
}

// Returns 0 both for a player in first place and for a player not found, so a caller that may have
// an empty list must check the index against its size.
int ArenaRatingPanel::PlayerIndex() const {
    const std::string& name = ArenaConfig().NamePlayer();
    for (size_t i = 0; i < _infoHeroLists.size(); ++i)
        if (_infoHeroLists[i].NameHero == name) return int(i);
    return 0;
}

// The player is recognised by name alone, so no opponent may carry that name. A clash falls back
// to the default name, and if the player has that one too, " 2" is added.
std::string ArenaRatingPanel::EnemyName() const {
    const NameEnemy* names = _nameConfig.Get();
    std::string name = names ? names->GetName() : NameEnemy::DEFAULT_NAME;
    if (name == ArenaConfig().NamePlayer()) name = NameEnemy::DEFAULT_NAME;
    if (name == ArenaConfig().NamePlayer()) name += " 2";
    return name;
}

// Draws over the items of all pages together, so a page with more items is drawn more often. The
// result is empty when there are no items, and a later load then tries again for that hero.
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
    // Points shown since the build are still in Saves.UnaccountedPoints: the next build merges them.
    const std::string& name = ArenaConfig().NamePlayer();
    // Works on the copy in data, so the shown list keeps its points. A player saved with 100 who
    // was shown 30 more stands at 130 in the list, and 130 - 30 = 100 is written.
    for (InfoHeroData& hero : data.InfoHeroDatas)
        if (hero.NameHero == name) hero.Point = std::max(hero.Point - _shownUnaccountedPoints, 0);
    if (Serializer::Save(ARENA_SAVE, data)) return true;
    Engine::Log::Errorf("Save file {} not written", ARENA_SAVE);
    return false;
}

void ArenaRatingPanel::AfterDelay(float seconds, std::function<void()> action) {
    // A board cleared meanwhile (disabled, rebuilt) drops what its old rows were waiting for.
    Engine::Timers::After(seconds,
                          [this, built = _buildCount, action = std::move(action)] {
                              if (built == _buildCount) action();
                          },
                          {.scene = GetGameObject().GetScene(), .owner = this});
}

// Returns null without a row template or a content object; callers take that as a board that
// cannot show rows.
InfoHeroDashboardPanel* ArenaRatingPanel::NewRow() {
    Engine::RectTransform* content = _content.Get();
    if (_pfArenaRaiting.empty() || !content) return nullptr;
    return Engine::InstantiateAs<InfoHeroDashboardPanel>(_pfArenaRaiting,
                                                         &content->GetGameObject().GetTransform());
}

void ArenaRatingPanel::ViewHeroes() {
    const Jolvek::ArenaConfig& config = ArenaConfig();
    const std::vector<Jolvek::ArenaConfigTypeInfo>& leagues = config.GlobalRatings();
    for (size_t i = 0; i < _infoLeague.size(); ++i) {
        InfoHeroDashboardPanel* marker = _infoLeague[i].Get();
        if (!marker) continue;
        // A marker's points are its league's threshold, so sorting by points puts it between the
        // heroes below that league and those who reached it.
        if (i < leagues.size())
            marker->Init(leagues[i].NameTitle.ToString(), leagues[i].RaitingPoint, 0, false, "");
        _infoHeroDashboardLists.push_back(marker);
    }
    const int player = PlayerIndex();
    _currentIndexPlayer = player;
    const std::string localizedName = _playerLocalizedName.ToString();
    // The player's own row counts as one of the lower ones: 3 up and 4 down around index 5 covers
    // indices 2 to 8. Near either end of the list the window is just shorter.
    for (int i = -config.ViewUpEnemyDashboard(); i < config.ViewDownEnemyDashboard(); ++i) {
        const int index = player + i;
        if (index < 0 || index >= int(_infoHeroLists.size())) continue;
        InfoHeroDashboardPanel* row = NewRow();
        if (!row) return;
        const InfoHeroData& hero = _infoHeroLists[size_t(index)];
        const bool isPlayer = hero.NameHero == config.NamePlayer();
        row->Init(hero.NameHero, hero.Point, index, isPlayer, localizedName);
        if (_loadPortraits) LoadPortrait(*row, hero);
        Setleague(*row, i == 0);
        _infoHeroDashboardLists.push_back(row);
    }
}

void ArenaRatingPanel::LoadPortrait(InfoHeroDashboardPanel& row, const InfoHeroData& hero) {
    if (!_skinsSettings) return;
    const bool isPlayer = hero.NameHero == ArenaConfig().NamePlayer();
    const PlayerCharacterSkinSettings* skin =
        _skinsSettings->GetSkinSettings(isPlayer ? Saves::SelectedStoreItem().Value() : hero.SkinId);
    if (!skin) return;
    // The portrait may arrive after the row was destroyed, so the callback holds a Ref and drops
    // the sprite if the row is gone.
    skin->LoadPortrait(PortraitPlacement::Battle,
                       [target = Engine::Ref<InfoHeroDashboardPanel>(&row)](Engine::SpritePtr sprite) {
                           if (InfoHeroDashboardPanel* live = target.Get()) live->SetImg(std::move(sprite));
                       });
}

Engine::SpritePtr ArenaRatingPanel::LeagueSprite(const Engine::AssetReference& address) {
    if (address.Address().empty()) return nullptr;
    for (const auto& [cached, sprite] : _leagueSprites)
        if (cached == address.Address()) return sprite;
    Engine::SpritePtr sprite = PortraitSprite::LoadImmediate(address);
    // A null result is kept as well, so an address that gave no sprite is not loaded again by this
    // panel.
    _leagueSprites.emplace_back(address.Address(), sprite);
    return sprite;
}

void ArenaRatingPanel::Setleague(InfoHeroDashboardPanel& row, bool isPlayer) {
    const Jolvek::ArenaConfigTypeInfo* reached = nullptr;
    // The last match wins, so the leagues must be listed from the lowest threshold up: with 0, 500
    // and 1000, a row of 700 points gets the second. A row below the first threshold keeps its
    // look.
    for (const Jolvek::ArenaConfigTypeInfo& league : ArenaConfig().GlobalRatings())
        if (league.RaitingPoint <= row.Points()) reached = &league;
    if (!reached) return;
    row.SetLeague(isPlayer ? _coloringPlayerLeague : reached->ColoringHeroesLeague,
                  LeagueSprite(reached->SpriteLeagueHeroesTitle));
}

// Goes by _currentPointPlayer, which creating or loading the board sets, so it must run after
// them. A total below the first threshold leaves the title as it was.
void ArenaRatingPanel::SetTitleLeague() {
    const Jolvek::ArenaConfigTypeInfo* reached = nullptr;
    for (const Jolvek::ArenaConfigTypeInfo& league : ArenaConfig().GlobalRatings())
        if (league.RaitingPoint <= _currentPointPlayer) reached = &league;
    if (!reached) return;
    if (Engine::Image* title = _imgTitle.Get()) title->SetColor(reached->ColoringLeagueTitle);
    if (Engine::Image* cup = _imgCupTitle.Get()) cup->SetSprite(LeagueSprite(reached->SpriteLeagueCupTitle));
    if (Engine::Image* line = _imgCupLineTitle.Get()) line->SetColor(reached->ColoringLeague);
    if (Engine::Text* label = _leagueTitle.Get()) label->SetText(reached->NameTitle.ToString());
}

InfoHeroDashboardPanel* ArenaRatingPanel::PlayerRow() const {
    const std::string& name = ArenaConfig().NamePlayer();
    // The copy is named COPY_NAME, so this loop passes over it and finds only the original row.
    for (InfoHeroDashboardPanel* row : Rows())
        if (!row->IsRanking() && row->GetName() == name) return row;
    // After a change of rank the copy stands for the player.
    if (InfoHeroDashboardPanel* copy = _currentSmoothDashboard.Get(); copy && !copy->IsDestroyPending())
        return copy;
    return nullptr;
}

// Orders the rows by points and numbers them by their distance from the player's row, since the
// board shows only part of the list. It also finds the scroll position that both scroll methods
// use.
void ArenaRatingPanel::SortHeroesDashboard() {
    std::vector<InfoHeroDashboardPanel*> rows = Rows();
    std::stable_sort(rows.begin(), rows.end(),
                     [](const InfoHeroDashboardPanel* a, const InfoHeroDashboardPanel* b) {
                         return a->Points() < b->Points();
                     });
    const std::string& name = ArenaConfig().NamePlayer();
    auto isCopy = [](const InfoHeroDashboardPanel* row) { return row->GetName() == COPY_NAME; };
    auto isPlayer = [&](const InfoHeroDashboardPanel* row) {
        return !row->IsRanking() && row->GetName() == name;
    };
    // The copy stands at the player's new rank, so it is preferred to the original row as the
    // point to count from.
    int anchor = -1;
    for (size_t i = 0; i < rows.size() && anchor < 0; ++i)
        if (isCopy(rows[i])) anchor = int(i);
    for (size_t i = 0; i < rows.size() && anchor < 0; ++i)
        if (isPlayer(rows[i])) anchor = int(i);
    // For five hero rows in rising order with the player at i = 2 and index 5, base is 3: i = 3
    // and 4 get numbers 5 and 4, i = 1 and 0 get 7 and 8, and the player gets 6.
    const int base = anchor + 1;
    const int count = int(rows.size());
    bool copySeen = false;
    for (int i = 0; i < count; ++i) {
        InfoHeroDashboardPanel& row = *rows[size_t(i)];
        if (isCopy(&row)) {
            row.SetNumberDashboard(_currentIndexPlayer + 1);
            // Rows are in rising order here, so count - 1 - i is the place from the top: the row
            // at i = 5 of 8 is at 2, and an offset of 1 makes it 1.
            _currentPositionPlayer = (count - 1 - i) - ArenaConfig().OffsetLeaguePoisitonPlayer();
            _newIndexPlayer = _currentIndexPlayer + 1;
            copySeen = true;
        } else if (isPlayer(&row)) {
            row.SetNumberDashboard(_currentIndexPlayer + 1);
            // If the copy came earlier in the loop its position stays; if it comes later it
            // overwrites this one. Either way the copy decides.
            if (!copySeen)
                _currentPositionPlayer = (count - 1 - i) - ArenaConfig().OffsetLeaguePoisitonPlayer();
        } else {
            row.SetNumberDashboard(base - i + _currentIndexPlayer);
        }
        // The content holds only the rows: most points first.
        row.GetGameObject().GetTransform().SetSiblingIndex(count - 1 - i);
    }
}

void ArenaRatingPanel::ScroolToPlayer() {
    Engine::RectTransform* content = _content.Get();
    if (!content) return;
    // Up to index VIEW_TOP the list is shown from its top. Below that, the content shifts by
    // LeagueShift per position, so a shift of 100 at position 3 gives y = 300.
    content->SetAnchoredPosition(
        _currentIndexPlayer > VIEW_TOP
            ? Engine::Vector2(0.0f, ArenaConfig().LeagueShift() * float(_currentPositionPlayer))
            : Engine::Vector2(0.0f, 0.0f));
}

// Starts two movements: the flag lets Update() scroll the content, while a tween brings the frame
// with the player's row to its resting height. positionNewPlayer counts from 1.
void ArenaRatingPanel::ScroolToPlayerSmooth(int positionNewPlayer) {
    _isSmooth = true;
    _currentPositionPlayer -= 1;
    if (Engine::RectTransform* frame = _arenaAnchorRaiting.Get()) {
        const Engine::Vector4& heights = ArenaConfig().PositionToScroll();
        // Places 1, 2 and 4 have heights of their own; place 3 and those from 5 on share
        // heights.z.
        const float y = positionNewPlayer == 1   ? heights.x
                        : positionNewPlayer == 2 ? heights.y
                        : positionNewPlayer == 4 ? heights.w
                                                 : heights.z;
        Engine::Tweens::AnchorPos(*frame, {0.0f, y}, _durationHideItemOnDashboard)
            .SetEase(Engine::Ease::Linear)
            .SetTarget(frame);
    }
}

void ArenaRatingPanel::Update() {
    if (!_isSmooth) return;
    const Engine::Vector2 target =
        _currentIndexPlayer > VIEW_TOP
            ? Engine::Vector2(0.0f, ArenaConfig().LeagueShift() * float(_currentPositionPlayer))
            : Engine::Vector2(0.0f, 0.0f);
    Engine::RectTransform* content = _content.Get();
    // Each frame covers a tenth of the way left, so the scroll slows down near its end and its
    // speed follows the frame rate. From 100 units away it takes 34 frames to come within 3, where
    // it counts as arrived.
    if (content && Engine::Vector2::Distance(content->AnchoredPosition(), target) >= 3.0f) {
        content->SetAnchoredPosition(Engine::Vector2::Lerp(content->AnchoredPosition(), target, 0.1f));
        return;
    }
    // Cleared before the delay starts, so the closing steps are queued once and not on every
    // following frame.
    _isSmooth = false;
    AfterDelay(_durationHideItemOnDashboard, [this] {
        // The copy has been hidden since it was made; it appears now that the frame is about to go
        // down, and takes the player's place on the board.
        if (InfoHeroDashboardPanel* copy = _currentSmoothDashboard.Get()) copy->ShowDashboard();
        if (Engine::RectTransform* frame = _arenaAnchorRaiting.Get())
            if (auto* animator = frame->GetGameObject().GetComponent<Engine::Animator>())
                animator->SetTrigger("Down");
        OnCompleteDashboard.Invoke();
    });
}

void ArenaRatingPanel::UnaccountedPoints_OnChanged(int newPoint) {
    if (newPoint < 0) isDown = true;
    // Paths that move no row report completion through this; the path that moves one reports it
    // from Update() after the scroll.
    auto completeLater = [this] {
        AfterDelay(_durationUpdateRaitinig, [this] { OnCompleteDashboard.Invoke(); });
    };
    // A first-ranked win only shows the points.
    if (_currentIndexPlayer == 0 && !isDown) {
        // The hero list and _shownUnaccountedPoints are left alone on this path; the points wait
        // in Saves.UnaccountedPoints for the next build to merge them.
        if (InfoHeroDashboardPanel* row = PlayerRow()) {
            row->SetPositionAdd(0, false);
            row->SetPoints(newPoint);
        }
        completeLater();
        return;
    }
    const size_t index = size_t(PlayerIndex());
    if (index >= _infoHeroLists.size()) {
        completeLater();
        return;
    }
    const int oldTotal = _infoHeroLists[index].Point;
    const int total = oldTotal + newPoint;
    _infoHeroLists[index].Point = total;
    // Remembered so that SaveInformation() can take these points off again and the next build does
    // not count them twice.
    _shownUnaccountedPoints += newPoint;
    SortHeroes();
    const int newIndex = PlayerIndex();
    // Must be compared before _currentIndexPlayer takes the new index, or no move would ever be
    // seen.
    const bool moved = newIndex != _currentIndexPlayer;
    _currentIndexPlayer = newIndex;
    InfoHeroDashboardPanel* row = PlayerRow();
    // A copy is made only if the rank changed and the player has a row on the board; otherwise the
    // shown row just gets its new numbers.
    InfoHeroDashboardPanel* copy = moved && row ? NewRow() : nullptr;
    if (!copy) {
        // Without rows to move (no board shown) only the numbers follow.
        if (moved) _currentPointPlayer = total;
        if (row) {
            row->SetPositionAdd(0, isDown);
            row->SetPoints(newPoint);
        }
        completeLater();
        return;
    }
    // The copy stands at the new rank, hidden; the player's row content moves into the frame.
    const Jolvek::ArenaConfig& config = ArenaConfig();
    copy->Init(config.NamePlayer(), row->Points() + newPoint, newIndex, true,
               _playerLocalizedName.ToString());
    // The new name lets SortHeroesDashboard() tell the copy from the original row, although Init()
    // gave it the player's name.
    copy->SetName(COPY_NAME);
    copy->HideArrow();
    copy->HideDashboard();
    if (_loadPortraits) LoadPortrait(*copy, _infoHeroLists[size_t(newIndex)]);
    _currentSmoothDashboard = copy;
    if (InfoHeroDashboardPanel* frameRow = _infoHeroDashboardPanel.Get()) {
        frameRow->DeletePanelInfo();
        frameRow->SetParam(*row);
    }
    row->HideDashboard();
    // Comes after the copy was filled, because that sum starts from the row's old points.
    row->SetPointsNew(total);
    _currentPointPlayer = total;
    if (Engine::RectTransform* frame = _arenaAnchorRaiting.Get()) {
        if (auto* animator = frame->GetGameObject().GetComponent<Engine::Animator>())
            animator->SetTrigger("Up");
        const Engine::Vector4& heights = config.PositionToScroll();
        // newIndex counts from 0 while ScroolToPlayerSmooth() counts from 1, so index 3 here and
        // place 4 there pick the same height.
        const float y = newIndex == 0   ? heights.x
                        : newIndex == 1 ? heights.y
                        : newIndex == 3 ? heights.w
                                        : heights.z;
        frame->SetAnchoredPosition({0.0f, y});
    }
    Setleague(*copy, true);
    _infoHeroDashboardLists.push_back(copy);
    // The rows passed on the way, the player's own two rows included.
    int passed = 0;
    for (InfoHeroDashboardPanel* shown : Rows()) {
        const int points = shown->Points();
        // Both directions count the range above the lower total up to and including the higher
        // one. Between 100 and 150, rows with 120 and 150 count while 100 and 160 do not. League
        // markers in the range count too.
        if (total < oldTotal ? (total < points && points <= oldTotal)
                             : (oldTotal < points && points <= total))
            ++passed;
    }
    row->SetPositionAdd(passed, isDown);
    // Taken off the list before the delayed sort, so that only the copy stands for the player
    // there. The object itself lives on until the delay ends.
    std::erase(_infoHeroDashboardLists, Engine::Ref<InfoHeroDashboardPanel>(row));
    AfterDelay(_durationUpdateRaitinig, [this, old = Engine::Ref<InfoHeroDashboardPanel>(row)] {
        // The sort has to come first: it sets _currentPositionPlayer and _newIndexPlayer from the
        // copy's place, and the smooth scroll uses both.
        SortHeroesDashboard();
        if (InfoHeroDashboardPanel* oldRow = old.Get()) Engine::Object::Destroy(&oldRow->GetGameObject());
        ScroolToPlayerSmooth(_newIndexPlayer);
    });
}
