/*
 * Builds the debug button, the tabbed panel and the settings views in code and registers each as a
 * template under an address. One table, Views(), supplies both the registered settings templates
 * and the address list that the panel's settings tab receives, so the two cannot drift apart. The
 * panel builder creates the four tab views first and then fills them by index, which ties the tab
 * order to the blocks that follow. Small helpers place rectangles by anchor fractions of their
 * parent, so the layout scales with it.
 */
#include "kit/core/DebugOverlay.h"

#include <functional>
#include <utility>

#include "engine/scene/GameObject.h"
#include "engine/scene/Templates.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/HorizontalOrVerticalLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "kit/core/AdvertisingSettingsDebugPanel.h"
#include "kit/core/AnalyticsSettingsDebugPanel.h"
#include "kit/core/AppMetricaSettingsDebugPanel.h"
#include "kit/core/AppVersionComponent.h"
#include "kit/core/AppsFlyerSettingsDebugPanel.h"
#include "kit/core/ConsentManagerDebugPanel.h"
#include "kit/core/DebugWidget.h"
#include "kit/core/DevelopmentBuild.h"
#include "kit/core/EngineVersionComponent.h"
#include "kit/core/FacebookSettingsDebugPanel.h"
#include "kit/core/FirebaseSettingsDebugPanel.h"
#include "kit/core/FpsCounter.h"
#include "kit/core/GameAnalyticsSettingsDebugPanel.h"
#include "kit/core/LoggingSettingsDebugPanel.h"
#include "kit/core/OrvantConsole.h"
#include "kit/core/OrvantDebugPanel.h"
#include "kit/core/PrivacyPolicyDebugPanel.h"
#include "kit/core/SdkVersionComponent.h"
#include "kit/core/SettingsDebugInfo.h"
#include "kit/core/ZeptrixSettingsDebugPanel.h"

namespace OrvantSDK {
namespace {

using Engine::GameObject;
using Engine::RectTransform;
using Engine::Vector2;

constexpr const char* ViewPrefix = "Orvant/Debug/";

// Creates a child in the parent's scene that fills the area between the two anchors: with a size
// delta of zero, the rectangle is exactly that fraction of the parent. The object is created with
// a RectTransform, which the reference cast relies on; it would throw for another transform.
RectTransform& Rect(const std::string& name, Engine::Transform& parent, Vector2 anchorMin,
                    Vector2 anchorMax) {
    auto* go = GameObject::CreateWith<RectTransform>(name, parent.GetGameObject().GetScene());
    go->GetTransform().SetParent(&parent, false);
    auto& rect = dynamic_cast<RectTransform&>(go->GetTransform());
    rect.SetAnchorMin(anchorMin);
    rect.SetAnchorMax(anchorMax);
    rect.SetSizeDelta({0.0f, 0.0f});
    return rect;
}

// Raycasts are off so that a label lying over a button does not take the press meant for it.
Engine::Text& Label(RectTransform& rect, float size = 24.0f) {
    auto& text = rect.GetGameObject().AddComponent<Engine::Text>();
    text.SetFontSize(size);
    text.SetRaycastTarget(false);
    return text;
}

// A button in a row of `count` along the top or bottom band of `parent`, running `action`.
void AddButton(RectTransform& parent, const std::string& name, int index, int count, float bottom, float top,
               std::function<void()> action, const Engine::Object& owner) {
    // Each button gets an equal share of the row. With a count of 5, index 4 spans 0.8 to 1.0 of
    // the parent's width; a count of 0 is not allowed for.
    float width = 1.0f / float(count);
    auto& rect = Rect(name, parent, {width * float(index), bottom}, {width * float(index + 1), top});
    rect.GetGameObject().AddComponent<Engine::Image>().SetColor({0.25f, 0.25f, 0.3f, 1.0f});
    rect.GetGameObject().AddComponent<Engine::Button>().OnClick().AddListener(owner, std::move(action));
    Label(Rect("Label", rect, {0.0f, 0.0f}, {1.0f, 1.0f}), 20.0f).SetText(name);
}

// Pairs the last part of a template address with a function that adds the matching panel
// component, so that the loops over views need not know the panel types.
struct View {
    const char* name;
    std::function<AbstractDebugSettingsPanel&(GameObject&)> add;
};

template <class T>
View ViewOf(const char* name) {
    return {name, [](GameObject& go) -> AbstractDebugSettingsPanel& { return go.AddComponent<T>(); }};
}

// The order here is the order of the settings tab. The vector is static and never changes, so
// references to its elements stay valid for the template builders that capture them.
const std::vector<View>& Views() {
    static const std::vector<View> views{
        ViewOf<PrivacyPolicyDebugPanel>("PrivacyPolicy"),
        ViewOf<ConsentManagerDebugPanel>("ConsentManager"),
        ViewOf<LoggingSettingsDebugPanel>("Logging"),
        ViewOf<AnalyticsSettingsDebugPanel>("Analytics"),
        ViewOf<AdvertisingSettingsDebugPanel>("Advertising"),
        ViewOf<ZeptrixSettingsDebugPanel>("Zeptrix"),
        ViewOf<FirebaseSettingsDebugPanel>("Firebase"),
        ViewOf<GameAnalyticsSettingsDebugPanel>("GameAnalytics"),
        ViewOf<FacebookSettingsDebugPanel>("Facebook"),
        ViewOf<AppsFlyerSettingsDebugPanel>("AppsFlyer"),
        ViewOf<AppMetricaSettingsDebugPanel>("AppMetrica"),
    };
    return views;
}

// The returned root carries the OrvantDebugPanel, and the button callbacks below capture it by
// reference, which works because the component lives on the heap object and not in this function.
GameObject* BuildDebugPanel(Engine::Scene& scene) {
    auto* root = GameObject::CreateWith<RectTransform>("OrvantDebugPanel", &scene);
    auto& rect = dynamic_cast<RectTransform&>(root->GetTransform());
    rect.SetAnchorMin({0.0f, 0.0f});
    rect.SetAnchorMax({1.0f, 1.0f});
    rect.SetSizeDelta({0.0f, 0.0f});
    root->AddComponent<Engine::Image>().SetColor({0.0f, 0.0f, 0.0f, 0.85f});
    auto& panel = root->AddComponent<OrvantDebugPanel>();
    const char* tabs[] = {"Ads", "Console", "Settings", "Info"};
    // The index i serves as the tab's place in the row, its entry in _panels and the argument of
    // OpenView, so the views must be appended in this order. The first view starts active, the
    // others hidden. The row is divided by 5, not 4, to leave the last slot for Close.
    for (int i = 0; i < 4; ++i) {
        auto& view = Rect(std::string(tabs[i]) + "View", rect, {0.0f, 0.1f}, {1.0f, 0.9f});
        view.GetGameObject().SetActive(i == 0);
        panel._panels.emplace_back(&view.GetGameObject());
        AddButton(
            rect, tabs[i], i, 5, 0.9f, 1.0f, [&panel, i] { panel.OpenView(i); }, panel);
    }
    AddButton(
        rect, "Close", 4, 5, 0.9f, 1.0f, [&panel] { panel.ClosePanel(); }, panel);

    auto& ads = dynamic_cast<RectTransform&>(panel._panels[0]->GetTransform());
    const std::pair<AdType, const char*> types[] = {{AdType::Interstitial, "Interstitial"},
                                                    {AdType::RewardedVideo, "Rewarded"},
                                                    {AdType::Banner, "Banner"}};
    // Rows go downwards in steps of a tenth: 0.8 to 0.9 for the first, 0.7 to 0.8 for the second
    // and 0.6 to 0.7 for the third, which leaves room for the toggle beneath.
    for (int i = 0; i < 3; ++i) {
        auto& row = Rect(std::string(types[i].second) + "Availability", ads, {0.0f, 0.8f - 0.1f * float(i)},
                         {1.0f, 0.9f - 0.1f * float(i)});
        auto& label = row.GetGameObject().AddComponent<AvailabilityLabel>();
        label._text = &Label(row);
        panel._availabilityLabelsByType.emplace_back(types[i].first, &label);
    }
    auto& toggle = Rect("AutoUpdate", ads, {0.0f, 0.45f}, {1.0f, 0.55f});
    toggle.GetGameObject().AddComponent<Engine::Image>();
    panel._adsStatusAutoUpdateToggle = &toggle.GetGameObject().AddComponent<ToggleButton>();
    // The panel's method flips the switch instead of setting it, so it is called just when the
    // toggle disagrees with the switch. If the switch is on and the toggle reports true, nothing
    // happens; if it reports false, the switch is flipped off.
    panel._adsStatusAutoUpdateToggle->OnValueChanged().AddListener(panel, [&panel](bool on) {
        if (on != OrvantDebugPanel::AutoUpdateAdsStatus()) panel.ToggleAdsStatusAutoUpdate();
    });
    const std::pair<const char*, void (OrvantDebugPanel::*)()> actions[] = {
        {"Interstitial", &OrvantDebugPanel::ShowInterstitial}, {"Rewarded", &OrvantDebugPanel::ShowRewarded},
        {"Banner", &OrvantDebugPanel::DisplayBanner},          {"HideBanner", &OrvantDebugPanel::HiddeBanner},
        {"Validate", &OrvantDebugPanel::IronSourceValidation}, {"ResetSaves", &OrvantDebugPanel::ResetSaves}};
    for (int i = 0; i < 6; ++i) {
        // The member pointer is copied into the lambda because the actions array is gone by the
        // time a button is pressed.
        auto action = actions[i].second;
        AddButton(
            ads, actions[i].first, i, 6, 0.0f, 0.1f, [&panel, action] { (panel.*action)(); }, panel);
    }

    auto& console = dynamic_cast<RectTransform&>(panel._panels[1]->GetTransform());
    auto& log = console.GetGameObject().AddComponent<OrvantConsole>();
    log._text = &Label(Rect("Log", console, {0.0f, 0.1f}, {1.0f, 1.0f}), 14.0f);
    AddButton(
        console, "Clean", 0, 1, 0.0f, 0.1f, [&log] { log.CleanConsole(); }, log);

    auto& settings = dynamic_cast<RectTransform&>(panel._panels[2]->GetTransform());
    // This view was made inactive above, so the spawn point and the addresses are in place before
    // the tab is first opened and its views are built.
    auto& info = settings.GetGameObject().AddComponent<SettingsDebugInfo>();
    auto& list = Rect("Views", settings, {0.0f, 0.0f}, {1.0f, 1.0f});
    list.GetGameObject().AddComponent<Engine::VerticalLayoutGroup>().SetSpacing(8.0f);
    info._spawnPoint = &list;
    info._settingsViews = DebugOverlay::SettingsViewAddresses();

    auto& about = dynamic_cast<RectTransform&>(panel._panels[3]->GetTransform());
    // The component goes on the same object as the label's Text, as with the three labels after
    // it.
    Label(Rect("AppVersion", about, {0.0f, 0.75f}, {1.0f, 1.0f}))
        .GetGameObject()
        .AddComponent<AppVersionComponent>();
    Label(Rect("SdkVersion", about, {0.0f, 0.5f}, {1.0f, 0.75f}))
        .GetGameObject()
        .AddComponent<SdkVersionComponent>();
    Label(Rect("EngineVersion", about, {0.0f, 0.25f}, {1.0f, 0.5f}))
        .GetGameObject()
        .AddComponent<EngineVersionComponent>();
    Label(Rect("Fps", about, {0.0f, 0.0f}, {1.0f, 0.25f})).GetGameObject().AddComponent<FpsCounter>();
    return root;
}

GameObject* BuildDebugButton(Engine::Scene& scene) {
    auto* root = GameObject::CreateWith<RectTransform>("OrvantDebugCanvas", &scene);
    root->AddComponent<Engine::Canvas>().SetSortingOrder(1000);
    root->AddComponent<DevelopmentBuild>();
    // Both anchors sit at the parent's top left corner, so the size delta is the real size, 80 by
    // 80, and the position counts from that corner: 60 to the right and 400 down.
    auto& button = Rect("DebugButton", root->GetTransform(), {0.0f, 1.0f}, {0.0f, 1.0f});
    button.SetSizeDelta({80.0f, 80.0f});
    button.SetAnchoredPosition({60.0f, -400.0f});
    button.GetGameObject().AddComponent<Engine::Image>().SetColor({1.0f, 0.5f, 0.0f, 0.8f});
    button.GetGameObject().AddComponent<DebugWidget>()._debugPanelTemplate = DebugOverlay::DebugPanelAddress;
    return root;
}

}  // namespace

std::vector<std::string> DebugOverlay::SettingsViewAddresses() {
    std::vector<std::string> addresses;
    for (const View& view : Views()) addresses.push_back(std::string(ViewPrefix) + view.name);
    return addresses;
}

void DebugOverlay::RegisterTemplates() {
    for (const View& view : Views()) {
        // The view is captured by reference, which is sound because Views() keeps its elements for
        // the life of the program. The root takes the view's bare name, such as "Logging", while
        // its address has the prefix in front.
        Engine::Templates::Register(std::string(ViewPrefix) + view.name, [&view](Engine::Scene& scene) {
            auto* root = GameObject::CreateWith<RectTransform>(view.name, &scene);
            auto& panel = view.add(*root);
            panel._label = &Label(Rect("Rows", root->GetTransform(), {0.0f, 0.0f}, {1.0f, 1.0f}), 18.0f);
            return root;
        });
    }
    Engine::Templates::Register(DebugPanelAddress, BuildDebugPanel);
    Engine::Templates::Register(DebugButtonAddress, BuildDebugButton);
}

}  // namespace OrvantSDK
