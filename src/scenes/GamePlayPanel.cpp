/*
 * Builds the gameplay panel as a tree of objects and wires its widgets together by raw pointers.
 * The settings are read once, then each helper places one widget under the panel's root, adds its
 * components and fills their fields. The gauge, both arrows, the tap prompt and the burger picture
 * are handed to GamePlayLogic on the root, while the idle hint and the praise pop-up are only
 * attached to the tree. Objects have to be placed before they get a picture, because the picture
 * takes its size from them.
 */
#include "scenes/GamePlayPanel.h"

#include "core/flow/AssGrowUI.h"
#include "core/flow/BeamLogic.h"
#include "core/flow/GamePlayLogic.h"
#include "core/flow/GameplayTutorPanel.h"
#include "core/flow/PraisePopUpPanel.h"
#include "core/ui/FadeInCanvasGroup.h"
#include "core/ui/FadeInImage.h"
#include "core/ui/TrolleyPositionPanel.h"
#include "engine/anim/Animator.h"
#include "engine/assets/Assets.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Text.h"
#include "scenes/GamePlayPanelSettings.h"
#include "scenes/UiBuilders.h"

namespace Jolvo::Scenes {
namespace {

using Engine::GameObject;

// Copies the settings before releasing the handle, so the result does not depend on the loaded
// asset. If there is no result, the struct's own defaults are used.
GamePlayPanelSettings Values() {
    auto handle = Engine::Assets::LoadAsset<GamePlayPanelSettings>(GAMEPLAY_PANEL_SETTINGS);
    GamePlayPanelSettings values = handle.Result() ? *handle.Result() : GamePlayPanelSettings{};
    handle.Release();
    return values;
}

// The sprite's rectangle is the object's current size, so the object needs its final size before
// this call: the 40 by 80 gauge arrow gets a rectangle of 0, 0, 40, 80. Raycasts are off because
// these pictures are for display only.
Engine::Image& Picture(GameObject& go, const char* sprite) {
    auto& image = go.AddComponent<Engine::Image>();
    image.SetRaycastTarget(false);
    const Engine::Vector2 size = Rect(go).SizeDelta();
    image.SetSprite(Engine::Sprite::Create(sprite, Engine::Rect(0, 0, size.x, size.y)));
    return image;
}

// The controller is made from the trigger names given here, so they must match, letter case
// included, those the owning component fires.
Engine::Animator& Animated(GameObject& go, const char* name, std::initializer_list<const char*> triggers) {
    auto& animator = go.AddComponent<Engine::Animator>();
    animator.SetRuntimeAnimatorController(TriggersController(name, triggers));
    return animator;
}

AssGrowUI& BuildGauge(GameObject& parent, const GamePlayPanelSettings& values) {
    auto* root = Place(parent, "AssGrow", {0.0f, 780.0f}, {600.0f, 60.0f});
    auto& group = root->AddComponent<Engine::CanvasGroup>();
    auto& fade = root->AddComponent<FadeInCanvasGroup>();
    fade._canvasGroup = &group;
    fade._duration = values._gaugeFadeIn;
    auto& gauge = root->AddComponent<AssGrowUI>();
    Picture(*Place(*root, "Back", {0.0f, 0.0f}, {600.0f, 60.0f}), "AssGrowBack");
    auto& fill = Picture(*Place(*root, "Fill", {0.0f, 0.0f}, {600.0f, 60.0f}), "AssGrowFill");
    // As a horizontally filled image the bar can show a part of its width without its object being
    // resized.
    fill.SetImageType(Engine::Image::Type::Filled);
    fill.SetFillMethod(Engine::Image::FillMethod::Horizontal);
    gauge._imageFill = &fill;
    auto* max = Place(*root, "AssMax", {340.0f, 0.0f}, {100.0f, 100.0f});
    gauge._imageAssMax = &Picture(*max, "AssMaxOff");
    // Only the off picture is shown at first. The on sprite is made ready with the same 100 by 100
    // rectangle, so that swapping it in keeps the size.
    gauge._assMaxOn = Engine::Sprite::Create("AssMaxOn", Engine::Rect(0, 0, 100, 100));
    // The marker is placed at the same point the gauge receives as its minimum, so it already
    // stands at the low end before the gauge first moves it.
    auto* arrow = Place(*root, "Arrow", values._anchoredPositionMin, {40.0f, 80.0f});
    Picture(*arrow, "AssGrowArrow");
    gauge._arrowFill = &Rect(*arrow);
    gauge._anchoredPositionMin = values._anchoredPositionMin;
    gauge._anchoredPositionMax = values._anchoredPositionMax;
    // A child of the maximum mark, not of the gauge's root, so the fire keeps its place on the
    // mark.
    gauge._animatorFire =
        &Animated(*Place(*max, "Fire", {0.0f, 0.0f}, {120.0f, 120.0f}), "AssGrowFire", {"Play", "Stop"});
    return gauge;
}

// An arrow object (hidden until the game shows it) whose child turns.
template <class Arrow>
Arrow& BuildArrow(GameObject& parent, const char* name, Engine::Vector2 position) {
    auto* root = Place(parent, name, position, {300.0f, 300.0f});
    auto& arrow = root->AddComponent<Arrow>();
    auto* pointer = Place(*root, "Arrow", {0.0f, 0.0f}, {40.0f, 240.0f});
    Picture(*pointer, "BeamArrow");
    // The component gets the child's transform, so turning the pointer leaves the root's own
    // placement alone.
    arrow._rootArrow = &pointer->GetTransform();
    root->SetActive(false);
    return arrow;
}

// The name serves as both the object's name and its sprite's, so renaming the object also changes
// which picture is asked for.
GameObject* BuildHidden(GameObject& parent, const char* name, Engine::Vector2 position,
                        Engine::Vector2 size) {
    auto* go = Place(parent, name, position, size);
    Picture(*go, name);
    go->SetActive(false);
    return go;
}

void BuildTutor(GameObject& parent, const GamePlayPanelSettings& values) {
    auto* root = Place(parent, "TutorIdle", {0.0f, -500.0f}, {500.0f, 300.0f});
    auto& group = root->AddComponent<Engine::CanvasGroup>();
    // Hidden by alpha alone: unlike the arrows and the tap prompt, the object stays active, so its
    // component can still count idle time.
    group.SetAlpha(0.0f);
    auto& tutor = root->AddComponent<GameplayTutorPanel>();
    tutor._canvasGroup = &group;
    tutor._idleTimeToShow = values._idleTimeToShow;
    tutor._fadeInDuration = values._fadeInDuration;
    tutor._fadeOutDuration = values._fadeOutDuration;
    Picture(*Place(*root, "Hand", {0.0f, 0.0f}, {160.0f, 200.0f}), "TutorHand");
}

void BuildPraise(GameObject& parent) {
    auto* root = Place(parent, "Praise", {0.0f, 300.0f}, {800.0f, 200.0f});
    auto& praise = root->AddComponent<PraisePopUpPanel>();
    praise._canvasGroup = &root->AddComponent<Engine::CanvasGroup>();
    praise._rectTransformPraise = &Rect(*root);
    // The group, the rectangle and the animator all belong to the root, so the text below it fades
    // and moves with them. The trigger is lower-case here, unlike the fire's "Play".
    praise._animatorPraise = &Animated(*root, "Praise", {"play"});
    auto& text = Place(*root, "Text", {0.0f, 0.0f}, {800.0f, 200.0f})->AddComponent<Engine::Text>();
    text.SetRaycastTarget(false);
    praise._textPraise = &text;
}

}  // namespace

GameObject* BuildGamePlayPanel(Engine::Scene& scene) {
    const GamePlayPanelSettings values = Values();
    auto* root = BuildPanelRoot(scene, "GamePlayPanel", Modules::UI::PanelId::GamePlayPanel);
    GameObject& parent = *root;
    auto& logic = root->AddComponent<GamePlayLogic>();
    // The pointers stored in the logic lead to objects in this same tree, so they hold as long as
    // the panel keeps these children.
    logic._assGrowUI = &BuildGauge(parent, values);
    logic._beamLogic = &BuildArrow<BeamLogic>(parent, "BeamArrow", {0.0f, 450.0f});
    // The beam arrow refers to the player settings by address, not through the panel's values.
    logic._beamLogic->_settings.SetReference(Engine::AssetReference("Settings/PlayerSettings"));
    logic._trolleyPanel = &BuildArrow<TrolleyPositionPanel>(parent, "TrolleyArrow", {0.0f, 450.0f});
    logic._tapGrowUI = BuildHidden(parent, "TapGrow", {0.0f, -300.0f}, {400.0f, 200.0f});
    auto* burger = BuildHidden(parent, "BurgerPurple", {0.0f, 600.0f}, {200.0f, 200.0f});
    auto& fade = burger->AddComponent<FadeInImage>();
    // Finds the image that BuildHidden has just added, so the fade has to be set up after that
    // call.
    fade._image = burger->GetComponent<Engine::Image>();
    // Shares the idle hint's fade-in time, so changing that value in the content alters both.
    fade._duration = values._fadeInDuration;
    logic._burgerPurple = burger;
    BuildTutor(parent, values);
    BuildPraise(parent);
    return root;
}

}  // namespace Jolvo::Scenes
