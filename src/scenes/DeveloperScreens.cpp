/*
 * Builds the developer tools of two screens, the runner and the gym. Each gets its own canvas with
 * a button that opens a hidden panel, and a grid object fills that panel with cells in the order
 * of the calls. A cell either runs a function on a tool component placed elsewhere or carries a
 * tool that hooks itself to the cell's button. The gym adds a second page for its cameras, which
 * trades places with the panel. The kit's own debug button stands apart and outlives scene
 * changes.
 */
#include "scenes/DeveloperScreens.h"

#include <functional>
#include <string>

#include "core/flow/GameEvents.h"
#include "devtools/AddDiamondCurrencyDebug.h"
#include "devtools/AddDollarCurrencyDebug.h"
#include "devtools/AddEnergyDebug.h"
#include "devtools/AddHardCurrencyDebug.h"
#include "devtools/AddSoftCurrencyDebug.h"
#include "devtools/AddUnaccountedPointsDebug.h"
#include "devtools/AssSizeDebug.h"
#include "devtools/CustomDebug.h"
#include "devtools/DebugLevel.h"
#include "devtools/DeleteSaves.h"
#include "devtools/DisablerNonDebug.h"
#include "devtools/ForceRewardedAds.h"
#include "devtools/GenerateAnrDebugButton.h"
#include "devtools/InterstitialCountInfo.h"
#include "devtools/RestartGameDebug.h"
#include "devtools/SwitchCameraPanel.h"
#include "devtools/TimerLevelDebug.h"
#include "devtools/VibroDebug.h"
#include "devtools/WinDebug.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Object.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Templates.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "kit/core/DebugOverlay.h"
#include "scenes/UiBuilders.h"

namespace Jolvo::Scenes {
namespace {

using Engine::GameObject;

// Above the screens' own canvases, below the kit's debug overlay (1000).
constexpr int DEVELOPER_CANVAS_ORDER = 900;
// The tools' grid: three columns of cells, from the top of the panel down.
constexpr int COLUMNS = 3;
// The steps leave gaps of 20 in both directions. Columns sit at -310, 0 and 310, so the grid runs
// from -455 to 455 in a width of 1080.
constexpr float CELL_WIDTH = 290.0f, CELL_HEIGHT = 90.0f, CELL_STEP_X = 310.0f, CELL_STEP_Y = 110.0f;
// The centre of the first row. Row 14 is at 700 - 14 * 110 = -840 and is the last to fit above the
// lower edge at -960, which leaves room for 45 cells.
constexpr float GRID_TOP = 700.0f;
// Every coin the cheat buttons add, by currency.
constexpr int COINS = 1000, HAMMERS = 10, DOLLARS = 1000, DIAMONDS = 10, RATING = 100, ENERGY = 5;
// The amount handed to the win tool as the level's coins.
constexpr int WIN_COINS = 100;

// Fills the whole cell with one text and returns it, so that a tool can overwrite the caption or
// ValueLabel can shrink it.
Engine::Text& CellLabel(GameObject& cell, const std::string& caption, float size = 26.0f) {
    auto* go = CreateUI("Label", cell.GetTransform());
    Stretch(*go);
    auto& text = go->AddComponent<Engine::Text>();
    // The label covers the cell, so as a raycast target it would catch the taps meant for the
    // button beneath it.
    text.SetRaycastTarget(false);
    text.SetFontSize(size);
    text.SetText(caption);
    return text;
}

// A cell whose value label changes: the caption stays small in its upper
// half, the value shows in the lower half.
Engine::Text& ValueLabel(GameObject& cell, const std::string& caption) {
    // The caption is made first and stays the cell's first text. A tool must write to the returned
    // value label and not to the first text it finds.
    auto& name = CellLabel(cell, caption, 18.0f);
    Engine::RectTransform& upper = Rect(name.GetGameObject());
    // Stretch has spread the caption over the cell; raising its lower anchor to half leaves it the
    // upper 45 of 90 units. The value label below has its upper anchor lowered to match.
    upper.SetAnchorMin({0.0f, 0.5f});
    auto* go = CreateUI("Value", cell.GetTransform());
    Stretch(*go);
    Rect(*go).SetAnchorMax({1.0f, 0.5f});
    auto& value = go->AddComponent<Engine::Text>();
    value.SetRaycastTarget(false);
    value.SetFontSize(24.0f);
    return value;
}

// The panel of one screen's tools, filled cell by cell.
class ToolGrid {
public:
    // The grid is needed only while a panel is being filled. No listener refers to it, so the
    // builders keep it as a local variable.
    explicit ToolGrid(GameObject& panel) : _panel(panel) {}

    // A cell with a background image, named after its caption.
    GameObject& Cell(const std::string& caption) {
        // The fifth cell has a count of 4, which gives column 1 and row 1, and so lands at x = 0
        // and y = 590.
        const int column = _count % COLUMNS, row = _count / COLUMNS;
        ++_count;
        auto* go = Place(_panel, caption.c_str(),
                         {CELL_STEP_X * float(column - 1), GRID_TOP - CELL_STEP_Y * float(row)},
                         {CELL_WIDTH, CELL_HEIGHT});
        go->AddComponent<Engine::Image>().SetColor(Engine::Color(0.2f, 0.2f, 0.25f, 0.9f));
        return *go;
    }

    // A button cell whose click runs `action`.
    GameObject& Button(const std::string& caption, std::function<void()> action) {
        // The caption is both the object's name and its label, so renaming a button also changes
        // the name by which it can be found.
        GameObject& go = Cell(caption);
        go.AddComponent<Engine::Button>().OnClick().AddListener(go, std::move(action));
        CellLabel(go, caption);
        return go;
    }

    // A button cell carrying a tool that finds the button itself on its first frame.
    template <class T>
    T& Tool(const std::string& caption) {
        // The button is added before the tool that looks for it. Callers set the returned tool's
        // fields straight away, ahead of its first frame.
        GameObject& go = Cell(caption);
        go.AddComponent<Engine::Button>();
        CellLabel(go, caption);
        return go.AddComponent<T>();
    }

    // A button cell that adds an amount.
    template <class T>
    void Add(const std::string& caption, int amount) {
        // Works for tools with an _amount field; another type does not compile.
        Tool<T>(caption)._amount = amount;
    }

    // A drop-down cell with its entries.
    Engine::Dropdown& Choice(const std::string& caption, const std::vector<std::string>& entries) {
        GameObject& go = Cell(caption);
        auto& dropdown = go.AddComponent<Engine::Dropdown>();
        // The caption text here is the value label, so the cell shows the chosen entry under its
        // fixed name.
        dropdown.SetCaptionText(&ValueLabel(go, caption));
        dropdown.AddOptions(entries);
        return dropdown;
    }

    // A label cell (no raycast target) that a tool fills; its caption stays
    // above the value when `captioned`.
    Engine::Text& Info(const std::string& caption, bool captioned = false) {
        GameObject& go = Cell(caption);
        // Cell gives each of its cells an Image, so the lookup needs no check.
        go.GetComponent<Engine::Image>()->SetRaycastTarget(false);
        // Without a caption above it, the one label starts out showing the caption and the tool's
        // text then replaces it.
        return captioned ? ValueLabel(go, caption) : CellLabel(go, caption);
    }

private:
    GameObject& _panel;
    // Cells placed so far, which is also the index of the next one. Cells are not removed, so
    // positions follow from the order of the calls alone.
    int _count = 0;
};

// Hides the runner's developer canvas while the gym, with its own, is open over the runner.
class HiddenInGym : public Engine::Behaviour {
public:
    void Start() override {
        // The subscriptions stay in force while the canvas is inactive. They have to, because the
        // closing event must reach the hidden object to show it again.
        _meta += GameEvents::OnOpenMeta.Subscribe([this] { GetGameObject().SetActive(false); });
        _meta += GameEvents::OnCloseMeta.Subscribe([this] { GetGameObject().SetActive(true); });
    }

private:
    // Kept in the component because both callbacks capture this and must not outlast it.
    Engine::Subscriptions _meta;
};

// The screen's developer canvas, with the container that is inactive outside
// development builds: a "DEV" button in it opens and closes the panel it returns.
GameObject& DeveloperPanel(Engine::Scene& scene, GameObject*& canvas, GameObject*& tools) {
    // Both pointers are outputs for the caller, and their difference matters: what goes on the
    // canvas lives in any build, while what goes under the tools is switched off with them outside
    // development builds.
    canvas = GameObject::CreateWith<Engine::RectTransform>("DeveloperCanvas", &scene);
    canvas->AddComponent<Engine::Canvas>().SetSortingOrder(DEVELOPER_CANVAS_ORDER);
    tools = Place(*canvas, "DeveloperTools", {0.0f, 0.0f}, {1080.0f, 1920.0f});
    // The size given to Place is nominal. Stretch then ties the container to the canvas, so it
    // also fits other screen shapes.
    Stretch(*tools);
    tools->AddComponent<MyUtilites::DisablerNonDebug>();
    auto* panel = Place(*tools, "DeveloperPanel", {0.0f, 0.0f}, {1080.0f, 1920.0f});
    Stretch(*panel);
    panel->AddComponent<Engine::Image>().SetColor(Engine::Color(0.0f, 0.0f, 0.0f, 0.7f));
    // Starts closed. Code that looks for something inside the panel while building must therefore
    // include inactive objects.
    panel->SetActive(false);
    // At the left edge, clear of the grid's first column (from x = -455).
    auto* toggle = Place(*tools, "DeveloperButton", {-495.0f, 420.0f}, {80.0f, 80.0f});
    toggle->AddComponent<Engine::Image>().SetColor(Engine::Color(0.1f, 0.6f, 1.0f, 0.8f));
    // The button is a sibling of the panel and not its child; otherwise closing the panel would
    // take away the means to open it again.
    toggle->AddComponent<Engine::Button>().OnClick().AddListener(
        *toggle, [panel] { panel->SetActive(!panel->ActiveSelf()); });
    CellLabel(*toggle, "DEV");
    return *panel;
}

// The developer switch's cell: its label shows the switch.
void AddForceRewardedAds(ToolGrid& grid) {
    auto& tool = grid.Tool<Jolvek::ForceRewardedAds>("ForceRewarded");
    // The lookup passes true because the cell sits in a closed panel at this point and its label
    // counts as inactive. The caption label is the cell's only text, so that is the one found.
    tool._text = tool.GetGameObject().GetComponentInChildren<Engine::Text>(true);
}

// The remote-switch override panel's drop-downs and buttons.
void AddSwitches(ToolGrid& grid, GameObject& panel) {
    // One component serves all the cells made here. It sits on the panel and not in a cell, since
    // its drop-downs, rating label and buttons are spread over many cells.
    auto& custom = panel.AddComponent<Jolvek::CustomDebug>();
    // The order of the entries sets their index in the drop-down. It is not always numeric: in the
    // boss period list, period_3 is 0, period_5 is 1 and period_2 is 3.
    custom._dropdownBeamFail = &grid.Choice("Beam fail", {"beam_can_fail", "beam_cant_fail"});
    custom._dropdownPeriodGift = &grid.Choice(
        "Gift period", {"gift_period_d", "gift_period_6", "gift_period_5", "gift_period_4", "gift_period_3"});
    custom._dropdownPeriodShowBoss =
        &grid.Choice("Boss period", {"period_3", "period_5", "period_4", "period_2"});
    custom._dropdownEndBoss = &grid.Choice("Boss end", {"end_old", "new_blue", "new_violet"});
    custom._dropdownBuildingAds = &grid.Choice("Build ads", {"no_money_ads", "no_money_off"});
    custom._textRaiting = &grid.Info("Rating", true);
    // The listeners copy this pointer. The component and the buttons belong to the same panel, so
    // it holds for as long as they can be clicked.
    Jolvek::CustomDebug* c = &custom;
    grid.Button("Ads default", [c] { c->SetAdsPlacementDefault(); });
    grid.Button("Int before win", [c] { c->SetAdsPlacementBeforeWin(); });
    grid.Button("Int after win", [c] { c->SetAdsPlacementAfterWin(); });
    grid.Button("Boss win free", [c] { c->SetAdsPlacementBossFreeWin(); });
    grid.Button("Boss win ads", [c] { c->SetAdsPlacementBossAdsWin(); });
    grid.Button("Anim old", [c] { c->SetAnimOld(); });
    grid.Button("Anim new", [c] { c->SetAnimNew(); });
    grid.Button("Generator on", [c] { c->SetAutogenerateOn(); });
    grid.Button("Generator off", [c] { c->SetAutogenerateOff(); });
    grid.Button("Skip tutorial", [c] { c->SkipTutorial(); });
    grid.Button("Open all skins", [c] { c->OpenAllItemsInStore(); });
    grid.Button("Prize panel", [c] { c->OpenPrizePanel(); });
    grid.Button("Rate us", [c] { c->OpenRateUsPanel(); });
}

}  // namespace

// Without a registered template there is no button and the call does nothing. A button that is
// made survives scene loads, so a second call would add a second one.
void PlaceKitDebugButton() {
    if (GameObject* button = Engine::Instantiate(OrvantSDK::DebugOverlay::DebugButtonAddress))
        Engine::Object::DontDestroyOnLoad(button);
}

void BuildGameDeveloperTools(Engine::Scene& scene) {
    GameObject *canvas = nullptr, *tools = nullptr;
    GameObject& panel = DeveloperPanel(scene, canvas, tools);
    // Placed on the canvas and not on the tools, so that the level timer, which sits directly on
    // the canvas, is hidden in the gym as well.
    canvas->AddComponent<HiddenInGym>();
    // The level timer times in any build and shows itself in development builds only.
    auto* timer = Place(*canvas, "LevelTimer", {-430.0f, 300.0f}, {220.0f, 60.0f});
    auto& time = timer->AddComponent<Engine::Text>();
    time.SetRaycastTarget(false);
    time.SetFontSize(28.0f);
    // The timer hangs on the canvas because under the tools container it would be inactive outside
    // development builds and would not count.
    timer->AddComponent<TimerLevelDebug>()._text = &time;

    ToolGrid grid(panel);
    auto& level = grid.Info("Level");
    // The tool sits in the cell and writes to that cell's own label, so the level replaces the
    // caption.
    level.GetGameObject().AddComponent<DebugLevel>()._textLevel = &level;
    AddForceRewardedAds(grid);
    // The captions are made from the same constants that are added, so a changed amount also
    // changes its button.
    grid.Add<AddSoftCurrencyDebug>("+" + std::to_string(COINS) + " coins", COINS);
    grid.Add<AddHardCurrencyDebug>("+" + std::to_string(HAMMERS) + " hammers", HAMMERS);
    grid.Add<AddDollarCurrencyDebug>("+" + std::to_string(DOLLARS) + " dollars", DOLLARS);
    grid.Add<AddDiamondCurrencyDebug>("+" + std::to_string(DIAMONDS) + " diamonds", DIAMONDS);
    grid.Add<AddUnaccountedPointsDebug>("+" + std::to_string(RATING) + " rating", RATING);

    auto& win = panel.AddComponent<WinDebug>();
    // The capture holds the component's address by value, as do those below, so it does not depend
    // on this function's locals.
    grid.Button("Win", [w = &win] { w->WinGame(WIN_COINS); });
    auto& restart = panel.AddComponent<RestartGameDebug>();
    grid.Button("Restart", [r = &restart] { r->OnRestartClick(); });
    grid.Button("Next level", [r = &restart] { r->OnNextLevelRestartClick(1); });
    auto& size = panel.AddComponent<AssSizeDebug>();
    grid.Button("Size +", [s = &size] { s->ResizeAss(true); });
    grid.Button("Size -", [s = &size] { s->ResizeAss(false); });
    auto& vibro = panel.AddComponent<VibroDebug>();
    vibro._vibrationDebugConfig.SetReference(Engine::AssetReference("Settings/Vibration/HeavyImpact"));
    grid.Button("Vibrate", [v = &vibro] { v->PlayVibro(); });
    auto& inters = grid.Tool<InterstitialCountInfo>("Inters");
    // The panel is closed here, so again the search includes inactive objects.
    inters._infoText = inters.GetGameObject().GetComponentInChildren<Engine::Text>(true);
    grid.Tool<GenerateAnrDebugButton>("ANR");
    grid.Tool<DeleteSaves>("Delete saves");
    // Adds 19 cells to the 16 above. The resulting 35 fill eleven rows and two cells of a twelfth,
    // whose centre is at 700 - 11 * 110 = -510.
    AddSwitches(grid, panel);
}

// The gym's tools follow the same pattern as the runner's, with fewer cells on the panel. The
// caller supplies the camera objects that the camera page switches between and adjusts.
void BuildGymDeveloperTools(Engine::Scene& scene, const std::vector<Engine::Ref<GameObject>>& cameras) {
    GameObject *canvas = nullptr, *tools = nullptr;
    GameObject& panel = DeveloperPanel(scene, canvas, tools);
    ToolGrid grid(panel);
    AddForceRewardedAds(grid);
    grid.Add<AddDollarCurrencyDebug>("+" + std::to_string(DOLLARS) + " dollars", DOLLARS);
    grid.Add<AddHardCurrencyDebug>("+" + std::to_string(HAMMERS) + " hammers", HAMMERS);
    grid.Add<AddSoftCurrencyDebug>("+" + std::to_string(COINS) + " coins", COINS);
    grid.Add<AddEnergyDebug>("+" + std::to_string(ENERGY) + " energy", ENERGY);
    grid.Add<AddUnaccountedPointsDebug>("+" + std::to_string(RATING) + " rating", RATING);
    auto& custom = panel.AddComponent<Jolvek::CustomDebug>();
    // One of this component's functions gets a button here. Its drop-downs and rating label are
    // not made in the gym, so those fields stay unset.
    grid.Button("Assistant ends", [c = &custom] { c->ChangeTimeAssistance(); });

    // The camera panel: its sliders and labels on a page of their own.
    // It takes the panel's place while open.
    auto* page = Place(*tools, "CameraSettings", {0.0f, 0.0f}, {1080.0f, 1920.0f});
    Stretch(*page);
    page->AddComponent<Engine::Image>().SetColor(Engine::Color(0.0f, 0.0f, 0.0f, 0.7f));
    page->SetActive(false);
    // Sits on the container and not on the panel or the page, because it has to stay active while
    // either of them is hidden.
    auto& cameraPanel = tools->AddComponent<SwitchCameraPanel>();
    cameraPanel._cameraObjects = cameras;
    cameraPanel._settingsCameraPanel = page;
    // A second grid with its own count, so the page fills from its top left corner whatever the
    // panel holds.
    ToolGrid cameraGrid(*page);
    cameraPanel._cameraName = &cameraGrid.Info("Camera", true);
    // The three lists run in parallel: entry i is one setting's slider, value label and name. A
    // new setting needs an entry at the same place in all three, since the loop takes its length
    // from the names alone.
    Engine::Ref<Engine::Slider>* sliders[] = {&cameraPanel._sliderZoom, &cameraPanel._sliderIncline,
                                              &cameraPanel._sliderTilt, &cameraPanel._sliderFov,
                                              &cameraPanel._sliderDistance};
    Engine::Ref<Engine::Text>* labels[] = {&cameraPanel._textZoom, &cameraPanel._textIncline,
                                           &cameraPanel._textTilt, &cameraPanel._textFov,
                                           &cameraPanel._textDistance};
    const char* names[] = {"Zoom", "Incline", "Tilt", "FOV", "Distance"};
    for (size_t i = 0; i < std::size(names); ++i) {
        // The slider goes on the cell itself, and its label is split so that the name stays
        // visible above the changing value.
        GameObject& cell = cameraGrid.Cell(names[i]);
        *sliders[i] = &cell.AddComponent<Engine::Slider>();
        *labels[i] = &ValueLabel(cell, names[i]);
    }
    cameraGrid.Button("Next camera", [p = &cameraPanel] { p->SwitchCamera(); });
    // The same OpenPanel call that shows the page from the tools panel hides it here, so it works
    // as a toggle. The listener then brings the tools panel back.
    cameraGrid.Button("Close", [p = &cameraPanel, &panel] {
        // The captured panel is a reference to the scene object and not to a local, so it is still
        // valid when the button is clicked.
        p->OpenPanel();
        panel.SetActive(true);
    });

    SwitchCameraPanel* p = &cameraPanel;
    grid.Button("Trainings end", [p] { p->UpdateTime(); });
    grid.Button("Every machine", [p] { p->LoadGuestAllTraining(); });
    grid.Button("Money effect", [p] { p->SwitchMoney(); });
    // The counterpart of Close: it opens the page and hides the panel, so that the two full-screen
    // backgrounds do not lie on top of each other.
    grid.Button("Cameras", [p, &panel] {
        p->OpenPanel();
        panel.SetActive(false);
    });
    grid.Tool<DeleteSaves>("Delete saves");
}

}  // namespace Jolvo::Scenes
