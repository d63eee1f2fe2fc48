/*
 * Builds the duel panel's object tree in code and wires its parts into the components that run a
 * duel. The registered template loads the settings and hands them to BuildFightJolvekPanel, which
 * makes the root, the two fighters' sides, the power gate and the aiming area, and stores pointers
 * to them in one FightJolvekPanel. The gate and the aim are both built closed, so the panel shows
 * neither until the duel opens one. Parts are stored as pointers into the tree, so they live as
 * long as the panel's objects do.
 */
#include "scenes/DuelPanels.h"

#include <memory>

#include "core/settings/MetaConfig.h"
#include "core/settings/NameEnemy.h"
#include "duels/AimController.h"
#include "duels/FightGate.h"
#include "duels/FightJolvekPanel.h"
#include "engine/scene/Templates.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "runner/skins/PlayerCharactersAllSkinsSettings.h"
#include "scenes/TemplateParts.h"
#include "scenes/UiBuilders.h"

namespace Jolvo::Scenes {
namespace {

using Engine::GameObject;
using Engine::Vector2;

// The position is an anchored one, counted from the anchors CreateUI gives the object, and not a
// world position.
GameObject* Place(GameObject& parent, const char* name, Vector2 position, Vector2 size) {
    auto* go = CreateUI(name, parent.GetTransform());
    Rect(*go).SetAnchoredPosition(position);
    Rect(*go).SetSizeDelta(size);
    return go;
}

Engine::Text& Label(GameObject& parent, const char* name, Vector2 position) {
    auto& text = Place(parent, name, position, {300.0f, 80.0f})->AddComponent<Engine::Text>();
    // Labels let taps through; otherwise text lying over a button would swallow them.
    text.SetRaycastTarget(false);
    return text;
}

Engine::Image& Picture(GameObject& parent, const char* name, Vector2 position, Vector2 size) {
    auto& image = Place(parent, name, position, size)->AddComponent<Engine::Image>();
    image.SetRaycastTarget(false);
    return image;
}

Engine::Image& HealthBar(GameObject& parent, const char* name, Vector2 position) {
    auto& bar = Picture(parent, name, position, {380.0f, 50.0f});
    // With the Filled type the fill amount crops the picture, so health is shown without resizing
    // the bar: 1 is full, 0.5 shows half.
    bar.SetImageType(Engine::Image::Type::Filled);
    bar.SetFillAmount(1.0f);
    return bar;
}

// One side's portrait, health bar and labels, at the top of the screen (x < 0: the player's).
void Side(FightJolvekPanel& panel, GameObject& root, bool player) {
    // With centred pivots the 500-wide sides span -520 to -20 and 20 to 520, which leaves a gap of
    // 40 between them and stays inside a 1080-wide screen.
    const float x = player ? -270.0f : 270.0f;
    auto* side = Place(root, player ? "Player" : "Enemy", {x, 780.0f}, {500.0f, 300.0f});
    Engine::Image& portrait = Picture(*side, "Portrait", {0.0f, 60.0f}, {160.0f, 160.0f});
    Engine::Image& bar = HealthBar(*side, "Health", {0.0f, -60.0f});
    // The health number is a child of the bar and moves with it; the other labels belong to the
    // side.
    Engine::Text& hp = Label(bar.GetGameObject(), "Hp", {0.0f, 0.0f});
    Engine::Text& damage = Label(*side, "Damage", {0.0f, -120.0f});
    if (player) {
        panel._portraitPlayer = &portrait;
        panel._slicedFaildeImagePlayer = &bar;
        panel._playerHp = &hp;
        panel._playerDamage = &damage;
    } else {
        panel._portraitEnemy = &portrait;
        panel._slicedFaildeImageEnemy = &bar;
        panel._enemyHp = &hp;
        panel._enemyDamage = &damage;
        // Only the enemy's side has a name label.
        panel._enemyName = &Label(*side, "Name", {0.0f, 190.0f});
    }
}

FightGate& BuildGate(GameObject& root, const FightPanelSettings& v) {
    auto* go = Place(root, "FightGate", {0.0f, -300.0f}, {900.0f, 600.0f});
    auto& gate = go->AddComponent<FightGate>();
    gate._speed = v._gateSpeed;
    gate._boundsAngleArrow = v._boundsAngleArrow;
    gate._showOnStart = false;
    gate._vibrationSelection.SetReference(Engine::AssetReference("Settings/Vibration/MediumImpact"));
    // Everything visible of the gate hangs under this one object, so switching it shows or hides
    // the whole gate while the FightGate component's own object stays active.
    auto* menu = CreateUI("Menu", go->GetTransform());
    Stretch(*menu);
    gate._menuSubGame = menu;
    // Each pass adds one entry to angleMarkers and one to InfoLine, so the same index means the
    // same sector in both. Skipping or sorting just one of the lists would pair an angle with
    // another sector's damage.
    for (const auto& sector : v._sectors) {
        auto* marker = CreateUI("Marker", menu->GetTransform());
        // The marker turns about its own origin and carries the picture 200 above it, so the
        // sectors lie on a circle of radius 200: at 90 degrees the picture moves from (0, 200) to
        // (-200, 0).
        marker->GetTransform().SetLocalEulerAngles({0.0f, 0.0f, sector._angle});
        Engine::Image& look = Picture(*marker, "Sector", {0.0f, 200.0f}, {120.0f, 60.0f});
        look.SetColor(sector._color);
        gate.angleMarkers.push_back(&marker->GetTransform());
        // The values are matched to the entry's fields by position, so their order here has to
        // follow the struct's declaration.
        gate.InfoLine.push_back({&look, sector._damage, sector._impact, sector._punchStraight,
                                 sector._otherDamage, sector._praise, Engine::LocalizedString(sector._text)});
    }
    auto* arrow = Place(*menu, "Arrow", {0.0f, -200.0f}, {20.0f, 400.0f});
    arrow->AddComponent<Engine::Image>().SetRaycastTarget(false);
    gate._rootArrow = &arrow->GetTransform();
    gate._textCurrent = &Label(*menu, "Current", {0.0f, -260.0f});
    gate._tapToChoiceText = &Label(*menu, "TapHint", {0.0f, -340.0f}).GetTransform();
    // The whole screen is the gate's tap button while the gate is open.
    auto* tap = CreateUI("Tap", menu->GetTransform());
    Rect(*tap).SetSizeDelta({1080.0f, 1920.0f});
    // Zero alpha makes the picture invisible, yet it remains a raycast target, which the button
    // needs to receive taps. It is also created last in the menu, so it lies above the arrow and
    // labels.
    tap->AddComponent<Engine::Image>().SetColor(Engine::Color(0.0f, 0.0f, 0.0f, 0.0f));
    // The lambda holds the gate by reference, which works because the button sits in the gate's
    // own object tree.
    tap->AddComponent<Engine::Button>().OnClick().AddListener(gate, [&gate] { gate.OnClickStopArrow(); });
    menu->SetActive(false);
    return gate;
}

AimController& BuildAim(GameObject& root, const FightPanelSettings& v) {
    // The crosshair's area: the screen, measured once by its size.
    auto* area = CreateUI("AimController", root.GetTransform());
    Rect(*area).SetSizeDelta({1080.0f, 1920.0f});
    auto& aim = area->AddComponent<AimController>();
    // The aim gets its own constant copy of the settings, kept alive by the shared pointer after
    // the loaded value is gone.
    aim._metaConfig = std::make_shared<const Jolvek::MetaConfig>(
        TemplateParts::LoadSettings<Jolvek::MetaConfig>("Settings/MetaConfig"));
    aim._canvasRect = &Rect(*area);
    aim._speed = v._aimSpeed;
    aim._offsetPercentX = v._offsetPercentX;
    aim._offsetPercentY = v._offsetPercentY;
    aim._distanceFight = v._distanceFight;
    aim._maxDamageThreshold = v._maxDamageThreshold;
    // The duel starts each aim itself.
    aim._activateOnStart = false;
    auto* ring = Place(*area, "Ring", v._ringPosition, {300.0f, 300.0f});
    ring->AddComponent<Engine::Image>().SetRaycastTarget(false);
    aim._ringTransform = &ring->GetTransform();
    auto* crosshair = CreateUI("Crosshair", area->GetTransform());
    // Both anchors are at the area's lower left corner, so the crosshair's position counts from
    // there: the middle of the area is (540, 960), not (0, 0).
    Rect(*crosshair).SetAnchorMin({0.0f, 0.0f});
    Rect(*crosshair).SetAnchorMax({0.0f, 0.0f});
    Rect(*crosshair).SetSizeDelta({120.0f, 120.0f});
    aim._aimTransform = &Rect(*crosshair);
    // The dot and the guide lines are children of the crosshair, so they move and hide with it.
    auto* dot = Place(*crosshair, "Dot", {0.0f, 0.0f}, {20.0f, 20.0f});
    aim._aimPoint = &Rect(*dot);
    auto* lines = Place(*crosshair, "Lines", {0.0f, 0.0f}, {2000.0f, 2000.0f});
    aim._lines = &Rect(*lines);
    // Both hints take the same place and would overlap if shown together.
    aim._textHorizontal = &Label(*area, "HintHorizontal", {0.0f, -700.0f}).GetGameObject();
    aim._textVertical = &Label(*area, "HintVertical", {0.0f, -700.0f}).GetGameObject();
    // Hidden only after the wiring is done. The ring is not in this list and keeps its active
    // state.
    for (GameObject* hidden : {crosshair, aim._textHorizontal.Get(), aim._textVertical.Get()})
        hidden->SetActive(false);
    return aim;
}

}  // namespace

GameObject* BuildFightJolvekPanel(Engine::Scene& scene, const FightPanelSettings& v) {
    auto* root = BuildPanelRoot(scene, "FightJolvek", Modules::UI::PanelId::FightJolvek);
    // The component is added before the sides are built because Side writes its pointers straight
    // into it.
    auto& panel = root->AddComponent<FightJolvekPanel>();
    panel._skinsSettings = PlayerCharactersAllSkinsSettings::Load();
    panel._namesEnemy = TemplateParts::LoadSettings<NameEnemy>("Settings/NameEnemy")._nameEnemy;
    Side(panel, *root, true);
    Side(panel, *root, false);
    // The gate and the aim come after the sides, so they are drawn above them.
    panel._fightGate = &BuildGate(*root, v);
    panel._aimController = &BuildAim(*root, v);
    return root;
}

void RegisterDuelPanelTemplates() {
    // The settings are loaded inside the factory, at each build, so registering needs no content
    // to be ready.
    Engine::Templates::Register(FIGHT_JOLVEK_PANEL_TEMPLATE, [](Engine::Scene& scene) {
        return BuildFightJolvekPanel(scene,
                                     TemplateParts::LoadSettings<FightPanelSettings>(FIGHT_PANEL_SETTINGS));
    });
}

}  // namespace Jolvo::Scenes
