/*
 * Turns the pickup settings asset into object templates for the edibles, the coin and the eating
 * effect, and hands the edibles' addresses to GameAssets. Register loads the settings, files a
 * builder per address and notes the address of each edible kind in a shared map. SetGameAssets
 * reads that map, so it has to run after Register.
 */
#include "scenes/PickupTemplates.h"

#include <map>
#include <memory>

#include "core/flow/GameAssets.h"
#include "engine/assets/Assets.h"
#include "engine/core/Log.h"
#include "engine/fx/ParticleSystem.h"
#include "engine/math/Gradient.h"
#include "engine/physics/BoxCollider.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Templates.h"
#include "runner/obstacles/Coin.h"
#include "runner/obstacles/Edible.h"

namespace Jolvo::Scenes {
namespace {

// The addresses registered per kind, for GameAssets.
std::map<EatType, std::string>& Registered() {
    // Created on first use, this map is the link between Register, which fills it, and
    // SetGameAssets.
    static std::map<EatType, std::string> registered;
    return registered;
}

// Gives an object its short name: "A/B" becomes "B", and an address without a slash is returned
// whole.
std::string LastPart(const std::string& address) {
    size_t slash = address.rfind('/');
    return slash == std::string::npos ? address : address.substr(slash + 1);
}

void AddTrigger(Engine::GameObject& object, Engine::Vector3 size) {
    auto& box = object.AddComponent<Engine::BoxCollider>();
    box.SetSize(size);
    box.SetIsTrigger(true);
}

// The trigger and Edible share the root, while the model is a separate child that Edible receives
// through SetBurger. The effect is passed as an address, not as an instance.
Engine::GameObject* BuildEdible(const EdibleTemplateSettings& s, const std::string& eatFx,
                                Engine::Scene& scene) {
    auto* root = Engine::GameObject::Create(LastPart(s._address), &scene);
    AddTrigger(*root, s._triggerSize);
    auto* model = Engine::GameObject::CreateChild("Model", root->GetTransform());
    auto& edible = root->AddComponent<Edible>();
    edible.SetEatType(s._eatType);
    edible.SetHealth(s._health);
    edible.SetOffsetYEat(s._offsetYEat);
    edible.SetBurger(model);
    edible.SetEatFx(Engine::AssetReference(eatFx));
    // With no address in the settings, the component keeps its own default.
    if (!s._vibrationConfig.empty()) edible.SetVibrationConfig(Engine::AssetReference(s._vibrationConfig));
    edible.SetGradient(Engine::Gradient({{s._colorFrom, 0.0f}, {s._colorTo, 1.0f}}, {}));
    return root;
}

// The visible coin and the effect are siblings under the root, so switching the coin off leaves
// the effect's object active. The effect does not play on awake and waits to be started.
Engine::GameObject* BuildCoin(const PickupTemplateSettings& s, Engine::Scene& scene) {
    auto* root = Engine::GameObject::Create(LastPart(s._coinAddress), &scene);
    auto* visible = Engine::GameObject::CreateChild(LastPart(s._coinAddress), root->GetTransform());
    AddTrigger(*visible, s._coinTriggerSize);
    auto* fxObject = Engine::GameObject::CreateChild("CoinFX", root->GetTransform());
    auto& fx = fxObject->AddComponent<Engine::ParticleSystem>();
    fx.SetPlayOnAwake(false);
    fx.SetLoop(false);
    // The coin sits on the visible object, so the handler finds it on the trigger's object.
    auto& coin = visible->AddComponent<Coin>();
    coin.SetHealth(s._coinHealth);
    coin.SetCoin(visible);
    coin.SetCoinFx(&fx);
    return root;
}

Engine::GameObject* BuildEatFx(const std::string& address, Engine::Scene& scene) {
    auto* root = Engine::GameObject::Create(LastPart(address), &scene);
    auto& fx = root->AddComponent<Engine::ParticleSystem>();
    fx.SetLoop(false);
    fx.SetDuration(0.5f);
    fx.SetBursts({Engine::ParticleBurst{0.0f, 12}});
    // Each instance schedules its own removal one second after it is built, twice the effect's
    // duration of 0.5 s, so whoever spawns it need not clean up.
    Engine::Object::Destroy(root, 1.0f);
    return root;
}

}  // namespace

void PickupTemplates::Register() {
    // Clearing first means that a failed load leaves the map empty, and SetGameAssets then changes
    // nothing.
    Registered().clear();
    auto handle = Engine::Assets::LoadAsset<PickupTemplateSettings>(SETTINGS);
    if (!handle.Result()) {
        Engine::Log::Errorf("Pickup templates: {} cannot be read ({}): no pickups", SETTINGS, handle.Error());
        return;
    }
    // The builders run long after the handle is released, so the settings are copied out first and
    // kept alive by the lambdas that share them.
    auto settings = std::make_shared<const PickupTemplateSettings>(*handle.Result());
    handle.Release();
    const std::string eatFx = settings->_eatFxAddress;
    Engine::Templates::Register(eatFx, [eatFx](Engine::Scene& scene) { return BuildEatFx(eatFx, scene); });
    for (const auto& edible : settings->_edibles) {
        // One entry without an address is logged and skipped; the others are still registered.
        if (edible._address.empty()) {
            Engine::Log::Errorf("Pickup templates: an edible of {} has no address: left out", SETTINGS);
            continue;
        }
        auto one = std::make_shared<const EdibleTemplateSettings>(edible);
        Engine::Templates::Register(
            edible._address, [one, eatFx](Engine::Scene& scene) { return BuildEdible(*one, eatFx, scene); });
        // If two edibles have the same kind, both templates exist, but the later address replaces
        // the earlier one in the map.
        Registered()[edible._eatType] = edible._address;
    }
    Engine::Templates::Register(settings->_coinAddress,
                                [settings](Engine::Scene& scene) { return BuildCoin(*settings, scene); });
}

void PickupTemplates::SetGameAssets(GameAssets& assets) {
    // Pairs each kind with the field that receives its address. A kind without a row here is
    // registered as a template but never reaches GameAssets through this method.
    const std::pair<EatType, Engine::AssetReference*> slots[] = {
        {EatType::Broccole, &assets.Broccoli}, {EatType::BroccoleBig, &assets.BigBroccoli},
        {EatType::Burger, &assets.Burger},     {EatType::BurgerBig, &assets.BigBurger},
        {EatType::Virus, &assets.Virus},       {EatType::VirusBig, &assets.VirusBig},
        {EatType::Weight_1, &assets.Weight_1}, {EatType::Dumbbell_1, &assets.Dumbbell_1},
    };
    for (auto [type, slot] : slots) {
        auto found = Registered().find(type);
        // A kind that was not registered leaves its field as it was.
        if (found != Registered().end()) *slot = Engine::AssetReference(found->second);
    }
}

}  // namespace Jolvo::Scenes
