/*
 * One routine assembles both arena scenes; the two entry points at the end differ only in the
 * settings file and the build index they hand it. It goes from a shared scene loader and a canvas
 * to the duel panel, the duel on its stage, two hidden result screens and last the panel switcher
 * and the event hub. That order matters, since later objects are given pointers to earlier ones.
 * In play, control passes from the duel to one of the result screens and leaves through the shared
 * loader.
 */
#include "scenes/ArenaScenes.h"

#include "core/flow/GameplayWinPanel.h"
#include "core/flow/LoadAsyncScene.h"
#include "core/flow/ReturnMetaGame.h"
#include "core/flow/WinGateLogic.h"
#include "duels/AimController.h"
#include "duels/ArenaRatingPanel.h"
#include "duels/FightGate.h"
#include "duels/FightJolvekMiniGameSystem.h"
#include "duels/MiniGameEvents.h"
#include "duels/MiniGameLose.h"
#include "duels/MiniGameWin.h"
#include "duels/UIMiniGame.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Templates.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "scenes/ArenaRatingBoard.h"
#include "scenes/ArenaSceneSettings.h"
#include "scenes/BossFinishTemplates.h"
#include "scenes/DuelPanels.h"
#include "scenes/ResultPanels.h"
#include "scenes/Scenes.h"
#include "scenes/TemplateParts.h"
#include "scenes/UiBuilders.h"

namespace Jolvo::Scenes {
namespace {

using Engine::GameObject;

// The index stored here is the arena's own, not the destination. Where the way back leads is held
// by the shared loader, which Build points at the game scene.
ReturnMetaGame& AddReturn(GameObject& go, MyUtilites::LoadAsyncScene& loader, int buildIndex) {
    auto& back = go.AddComponent<ReturnMetaGame>();
    back._loadAsync = &loader;
    back._scene = buildIndex;
    return back;
}

// A result screen with its labels and league board, hidden until the duel ends.
template <class Screen>
Screen& BuildScreen(GameObject& canvas, const char* name, const ArenaSceneSettings& v) {
    auto* root = Place(canvas, name, {0.0f, 0.0f}, {1080.0f, 1920.0f});
    root->AddComponent<Engine::Image>().SetColor(Engine::Color(0.0f, 0.0f, 0.0f, 0.6f));
    auto& rating = BuildArenaRatingBoard(*root);
    auto& screen = root->AddComponent<Screen>();
    screen._arenaRatingPanel = &rating;
    screen._rewardIncrease = v._rewardIncrease;
    screen._diamondUp = v._diamondUp;
    // The reported kind is separate from the finish type that picks the control, so one can change
    // without the other. The number is converted as it stands and must be a value of the
    // enumeration.
    screen._typeDuel = TypeDuel(v._typeDuel);
    screen._raitingPoint = &Label(*root, "RatingPoints", {0.0f, 600.0f});
    // Hidden once its fields are set, so a lookup for the screen has to include inactive objects.
    root->SetActive(false);
    return screen;
}

// The boss-win panel in its arena form: it pays the battle's coins and its controls lead back.
GameObject& BuildWinGate(GameObject& canvas, const ArenaSceneSettings& v, MyUtilites::LoadAsyncScene& loader,
                         int buildIndex) {
    // The template must be registered and carry a WinGateLogic, because both results are
    // dereferenced at once. The rewarded button and the inner win panel may be absent.
    GameObject* gate = Engine::Instantiate(WIN_GATE_PANEL_TEMPLATE, &canvas.GetTransform());
    auto& logic = *gate->GetComponent<WinGateLogic>();
    // It pays the reward the win screen shows.
    logic._rewardIncrease = v._rewardIncrease;
    // The panel's hammer amount carries the arena's diamonds here, and the flag on the rewarded
    // button marks it to match.
    logic._hammerUp = v._diamondUp;
    if (logic._addRewardedHammersButton) logic._addRewardedHammersButton->_isDiamond = true;
    ReturnMetaGame& back = AddReturn(*gate, loader, buildIndex);
    if (auto* next = logic._gameplayWinPanel.Get()) {
        next->_isWinBoss = false;
        next->_isMiniGame = true;
        next->_returnMetaGame = &back;
    }
    gate->SetActive(false);
    return *gate;
}

void Build(Engine::Scene& scene, const char* settings, int buildIndex) {
    const auto v = TemplateParts::LoadSettings<ArenaSceneSettings>(settings);
    // Only 0 gives the butt duel; 1 and every other number give the palm duel.
    const FinishType finishType = v._finishType == 0 ? FinishType::AssFight : FinishType::PalmFight;

    auto& loader = GameObject::Create("LoadAsyncScene", &scene)->AddComponent<MyUtilites::LoadAsyncScene>();
    // The loader must not start by itself: the arena stays until a result screen asks for the way
    // back.
    loader._isAutoInit = false;
    loader._scene = GAME_BUILD_INDEX;
    loader._mode = Engine::LoadSceneMode::Single;

    auto* canvas = GameObject::CreateWith<Engine::RectTransform>("MiniGameCanvas", &scene);
    canvas->AddComponent<Engine::Canvas>();
    GameObject* panelObject = BuildFightJolvekPanel(scene, v._panel);
    panelObject->GetTransform().SetParent(&canvas->GetTransform(), false);
    auto& panel = *panelObject->GetComponent<FightJolvekPanel>();
    panel.isMiniGame = true;
    // Only the scene's control: it starts itself on its first frame.
    if (finishType == FinishType::PalmFight) {
        // The pointer is cleared as well as the object hidden, so the duel's getter for the unused
        // control returns null. Callers tell the two kinds of duel apart by that.
        panel._fightGate->GetGameObject().SetActive(false);
        panel._fightGate = nullptr;
        panel._aimController->_activateOnStart = true;
    } else {
        panel._aimController->GetGameObject().SetActive(false);
        panel._aimController = nullptr;
        panel._fightGate->_showOnStart = true;
        panel._fightGate->_fightMinigameJolvekPanel = &panel;
    }

    auto* stage = GameObject::Create("MiniGame", &scene);
    auto& duel = stage->AddComponent<FightJolvekMiniGameSystem>();
    // Puts the fighters, fight points, camera and scenery into the duel. The lines after it add
    // the arena's own values.
    BossFinishTemplates::BuildDuelStage(
        stage->GetTransform(), finishType,
        TemplateParts::LoadSettings<FinishBossSettings>(BossFinishTemplates::SETTINGS), duel, true);
    duel._metaConfig.SetReference(Engine::AssetReference("Settings/MetaConfig"));
    // With the fallback table the coefficients 0.5, 1.0 and 1.5 get shares of 0.3, 0.5 and 0.2,
    // each share being the step up from the threshold before it.
    duel._rangeDamageEnemy = v._rangeDamageEnemy;
    duel._fightJolvekPanel = &panel;

    auto& win = BuildScreen<MiniGameWin>(*canvas, "MiniGameWin", v);
    win._diamondText = &Label(win.GetGameObject(), "Reward", {0.0f, 700.0f});
    win._winGate = &BuildWinGate(*canvas, v, loader, buildIndex);

    auto& lose = BuildScreen<MiniGameLose>(*canvas, "MiniGameLose", v);
    GameObject& loseRoot = lose.GetGameObject();
    lose._textEarned = &Label(loseRoot, "Earned", {0.0f, 700.0f});
    lose._diamondLosePercent = v._diamondLosePercent;
    lose._returnMetaGame = &AddReturn(loseRoot, loader, buildIndex);
    auto* next = Place(loseRoot, "Continue", {0.0f, -800.0f}, {480.0f, 140.0f});
    next->AddComponent<Engine::Image>();
    Label(*next, "Label", {0.0f, 0.0f}, "Continue");
    // The captured reference names the component itself, not a local of this function, so the
    // listener stays valid after Build returns.
    next->AddComponent<Engine::Button>().OnClick().AddListener(lose, [&lose] { lose.OnBack(); });
    next->SetActive(false);
    lose._continueBtn = next;

    auto& ui = GameObject::Create("UIMiniGame", &scene)->AddComponent<UIMiniGame>();
    ui._canvasPanels = {panelObject, &win.GetGameObject(), &loseRoot};
    GameObject::Create("MiniGameEvents", &scene)->AddComponent<MiniGameEvents>()._uiMiniGame = &ui;
}

}  // namespace

void BuildArena(Engine::Scene& scene) {
    Build(scene, ARENA_SCENE_SETTINGS, ARENA_BUILD_INDEX);
}

void BuildArenaV2(Engine::Scene& scene) {
    Build(scene, ARENA_V2_SCENE_SETTINGS, ARENA_V2_BUILD_INDEX);
}

}  // namespace Jolvo::Scenes
