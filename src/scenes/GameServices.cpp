/*
 * Builds two separate groups of objects from the game scene's settings. BuildAdGate makes one
 * object that carries the gate and its counter. BuildHouseBanner makes a canvas, a strip along its
 * bottom edge and one banner per settings entry inside that strip, then links the strip's
 * controller to the hide check on the canvas.
 */
#include "scenes/GameServices.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "services/AdvertisingAdapter.h"
#include "services/InterstitialCounter.h"
#include "services/OfflineBannerController.h"
#include "services/OfflineBannerHide.h"
#include "services/SafeAreaOffset.h"

namespace Jolvo::Scenes {

using Engine::GameObject;
using Engine::RectTransform;

namespace {

constexpr float BANNER_HEIGHT = 160.0f;

RectTransform& Rect(GameObject& go) {
    // The reference cast throws std::bad_cast on an object with a plain transform, so whatever is
    // passed here must come from CreateWith<RectTransform>.
    return dynamic_cast<RectTransform&>(go.GetTransform());
}

// A child stretched along the bottom edge of its parent, `height` units high.
GameObject* BottomStrip(const char* name, Engine::Transform& parent, float height) {
    auto* go = GameObject::CreateWith<RectTransform>(name);
    go->GetTransform().SetParent(&parent, false);
    auto& rect = Rect(*go);
    // Both anchors lie at y 0 and span x 0 to 1, so the width follows the parent and the offsets
    // alone set the height: 160 gives a strip from y 0 to 160.
    rect.SetAnchorMin({0.0f, 0.0f});
    rect.SetAnchorMax({1.0f, 0.0f});
    rect.SetPivot({0.5f, 0.0f});
    rect.SetOffsetMin({0.0f, 0.0f});
    rect.SetOffsetMax({0.0f, height});
    return go;
}

}  // namespace

void BuildAdGate(Engine::Scene& scene, const GameSceneSettings& v) {
    // A later game scene's copy destroys itself; the first one persists.
    auto* go = GameObject::Create("AdvertisingAdapter", &scene);
    auto& gate = go->AddComponent<AdvertisingAdapter>();
    gate._interTimer = v._interTimer;
    gate._rewardedResetsInterstitial = v._rewardedResetsInterstitial;
    go->AddComponent<InterstitialCounter>();
}

void BuildHouseBanner(Engine::Scene& scene, const GameSceneSettings& v) {
    auto* canvas = GameObject::CreateWith<RectTransform>("HouseBannerCanvas", &scene);
    canvas->AddComponent<Engine::Canvas>();
    auto& measure = canvas->AddComponent<SafeAreaOffset>();
    measure.compensate = v._safeAreaCompensate;

    auto* area = BottomStrip("OfflineBanner", canvas->GetTransform(), BANNER_HEIGHT);
    auto& button = area->AddComponent<Engine::Button>();
    auto& controller = area->AddComponent<OfflineBannerController>();
    controller._button = &button;
    controller._rt = &Rect(*area);
    // The banners all fill the same strip, one over another, and reach the controller in settings
    // order.
    for (const auto& info : v._houseBanners) {
        auto* banner = BottomStrip(info.Name.c_str(), area->GetTransform(), BANNER_HEIGHT);
        banner->AddComponent<Engine::Image>();
        controller._banners.push_back({banner, info.urlIos, info.urlAndroid, info.Name});
    }
    area->SetActive(false);  // shown by the hide check when it may show
    // The check sits on the canvas, not on the strip it governs, so switching the strip off leaves
    // the check's own object on.
    canvas->AddComponent<OfflineBannerHide>()._offlineBanner = &controller;
}

}  // namespace Jolvo::Scenes
