#pragma once
// A buildable thing of the gym, a zone of floor or a training machine, with
// its Builnding view on the same object. It is at once
// - the build spot: a trigger volume that offers the build (MetaGameController's
//   OnBuildMeta, or OnBuildMetaAds for a machine the player cannot pay for)
//   when the gym player steps in, and OnBuildMetaExit when it leaves;
// - the lock display: open when the runner level reaches the spot's level, the
//   tutorial lets it (step above 3, or the spot is the tutorial's own) and, for
//   a zone, every zone of `_cloneBuilding` with a smaller id is built;
//   otherwise "LVL n" and no collider;
// - the price display, which follows the saved amount of its currency;
// - once built, the training slot a guest occupies: the training's progress
//   bar, and the guest's payment as a money drop.
// Price (Active), build (Build with its events, Completed to restore a build
// without them) and the training slot are called by the location, the build
// offer and the gym model.
//
// The tutorial's own spot tops the saved amount up to its price when the player
// steps in, so the first build is always affordable; once built it keeps its
// collider for the guests, and then tops up nothing.
#include <string>
#include <vector>

#include "core/saves/PrefsInt.h"
#include "core/saves/TypeCurrency.h"
#include "core/settings/SettingsAssetRef.h"
#include "core/settings/VibrationConfig.h"
#include "engine/core/Event.h"
#include "engine/fx/ParticleSystem.h"
#include "engine/math/Color.h"
#include "engine/physics/Collider.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Font.h"
#include "engine/ui/Image.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextMesh.h"
#include "gym/AnimationPlayTraining.h"
#include "gym/Builnding.h"
#include "gym/BunchOfMoney.h"
#include "gym/WorldBuildingUI.h"

namespace Jolvek {

class BuildingComponent : public Engine::Behaviour {
public:
    static constexpr const char* EMPTY_NAME = "Empty";
    static constexpr const char* LEVEL_PREFIX = "LVL ";
    static constexpr const char* SEAT_PLAY = "Play";
    static constexpr const char* SEAT_IDLE = "Idle";
    static constexpr int TUTORIAL_LAYER = 18;
    static constexpr float DEBUG_TIME_BUSY = 10.0f;
    static constexpr Jolvek::Builnding::State _inactive = Jolvek::Builnding::State::Inactive;
    static constexpr Jolvek::Builnding::State _active = Jolvek::Builnding::State::Active;
    static constexpr Jolvek::Builnding::State _open = Jolvek::Builnding::State::Open;
    static constexpr Jolvek::Builnding::State _ready = Jolvek::Builnding::State::Ready;
    static constexpr Jolvek::Builnding::State _busy = Jolvek::Builnding::State::Busy;

    // Set in the scene, in order.
    int _id = 0;        // zones open in the order of this id
    std::string _name;  // "Empty": a placeholder the machine count skips
    AnimationPlayTraining _animationName = AnimationPlayTraining::Bike;
    std::vector<Engine::Ref<BuildingComponent>> _cloneBuilding;  // the zones that open in order
    Engine::Ref<Engine::GameObject> _lockBuilding;
    Engine::Ref<Engine::GameObject> _unlockBuilding;  // shown while the spot is open
    std::vector<Engine::Ref<Engine::GameObject>> _lines;
    std::vector<Engine::Ref<Engine::GameObject>> _disableObject;
    std::vector<Engine::Ref<Engine::GameObject>> _activeObject;
    std::vector<Engine::FontPtr> _fontAsset;  // price label: affordable, unaffordable
    Engine::Ref<Engine::GameObject> _worldTutorial;
    // Where a guest trains on the machine (position and rotation), with the seat's animator;
    // with it the collider stays after a build.
    Engine::Ref<Engine::Transform> _guestBuilding;
    std::vector<Engine::Ref<Engine::GameObject>> _disableObjectTraining;
    Engine::Ref<WorldBuildingUI> _worldTrainingProgressBar;
    Engine::Ref<BunchOfMoney> _packMoney;
    bool _isTutorialBuild = false;
    bool _isZone = false;
    Engine::Ref<Engine::Text> _textBuild;
    Engine::Ref<Engine::Text> _textBuildGrey;
    Engine::Ref<Engine::TextMesh> _textBuildOpen;
    Engine::Ref<Engine::TextMesh> _textBuildDeactive;
    Engine::Ref<Engine::TextMesh> _textBuildZone;
    Engine::Ref<Engine::GameObject> _activeQuad;
    Engine::Ref<Engine::GameObject> _deactiveQuad;
    Engine::Ref<Engine::GameObject> _deactiveQuadTutorial;
    std::vector<Engine::SpritePtr> _coinSprite;  // affordable, unaffordable
    Engine::Ref<Engine::Image> _hammerImage;
    Engine::Ref<Engine::Image> _coinSpriteRenderer;
    Engine::Color _colorDeactiveText;  // not read
    SettingsAssetRef<VibrationConfig> _vibrationConfigComplete;
    Engine::Ref<Engine::ParticleSystem> _guestAddTrainerPartical;  // not read
    Engine::Ref<Engine::ParticleSystem> _guestClearTrainerPartical;

    // A machine was built (sender).
    Engine::Event<BuildingComponent&> OnBuildingBuildComplete;

    Jolvek::Builnding* Builnding() const { return _builnding.Get(); }
    Engine::Transform* GuestBuilding() const { return _guestBuilding.Get(); }
    AnimationPlayTraining AnimationName() const { return _animationName; }
    int Id() const { return _id; }
    bool IsZone() const { return _isZone; }
    const std::string& Name() const { return _name; }
    Engine::GameObject* LockBuildingZone() const { return _lockBuilding.Get(); }
    Engine::GameObject* UnlockBuilding() const { return _unlockBuilding.Get(); }
    bool IsTutorialBuild() const { return _isTutorialBuild; }
    float LevelCost() const { return _levelCost; }
    float LevelOpen() const { return _levelOpen; }
    TypeCurrency Currency() const { return _typeCurrency; }
    Engine::Collider* Colider() const { return _colider.Get(); }

    // Prices the spot: Active, the training's time and pay, the currency, the
    // price and the opening level; then the lock and the price labels.
    void Active(int levelCost, int levelOpen, float timeBusy, float moneyAdd, TypeCurrency currency);
    // Shows the spot open or locked.
    void LockBuilding();
    // A zone with a zone of smaller id still unbuilt (never for a machine).
    bool IsCloseZoneBuild() const;
    bool IsCloseZoneBuildAddHammer() const;
    // The price look for the saved amount of the spot's currency.
    void DollarCurrency_OnChanged(int amount);

    // Builds now, with the build's events and vibration.
    void Build();
    void CompletedBuild();
    // Restores a saved build: Ready, without events.
    void Completed();
    // Deactivates, in every building whose object name contains entityObject's,
    // the objects named nameHide below it (itself included), or the building itself.
    static void HideObject(const BuildingComponent& entityObject, const std::string& nameHide);

    // The training slot.
    void SetGuest();
    void UpdateProgressBuilding(float currentTimeTraining);
    // Whole seconds of the running training while its bar shows, else 0.
    int GetTimeBusyNow() const;
    // The running training's whole seconds, kept also without a bar.
    int CurrentTime() const { return _currentTime; }
    void ClearGuest(bool isFX);
    void GetMoney();
    void AddedMoney();

    void Hide();
    void OnDisableTutorialBuild();
    static void SetLayerBuiildings(Engine::Transform& parent, int layer);

    // The saved amount of a currency.
    static Modules::Saves::PrefsInt& CurrencyValue(TypeCurrency currency);

    void Awake() override;
    void Start() override;
    void OnTriggerEnter(Engine::Collider& other) override;
    void OnTriggerExit(Engine::Collider& other) override;

private:
    bool IsBuilt() const;
    bool IsOpenSpot() const;
    void OnTutorialStep(int step);
    static void SetShown(const Engine::Ref<Engine::GameObject>& go, bool shown);
    template <class T>
    static void SetShown(const Engine::Ref<T>& component, bool shown) {
        if (T* c = component.Get()) c->GetGameObject().SetActive(shown);
    }
    static void SetShown(const std::vector<Engine::Ref<Engine::GameObject>>& objects, bool shown);

    Engine::Ref<Engine::Collider> _colider;
    Engine::Ref<Jolvek::Builnding> _builnding;
    float _levelCost = 0.0f;
    float _levelOpen = 0.0f;
    int _currentTime = 0;
    TypeCurrency _typeCurrency = TypeCurrency::Dollar;
    Engine::Subscription _currencyChanged;
    Engine::Subscriptions _subscriptions;
};

}  // namespace Jolvek
