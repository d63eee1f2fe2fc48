#pragma once
// Picks the palette of the level about to be played whenever the game scene
// loads (GameEvents.OnGamePalitra) and hands the appliers the values under
// their keys. The palette is number (L / P) mod N, L the completed levels, P
// GameSettings.ChangePalitraEachLevels (0 or less counts as 1) and N the
// number of palettes (none: nothing is selected). Selecting installs the
// palette's sky (loaded asynchronously), fog colour and the global shadow
// colour "_ShadowColor", and empties the caches: a value once handed out is
// the same for every applier of the key until the next selection. A key the
// palette lacks gives nothing, and the applier keeps what it had. The first
// live manager is Instance; a second one destroys its own object.
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "effects/PalitraAsset.h"
#include "engine/assets/AssetHandle.h"
#include "engine/core/Event.h"
#include "engine/scene/Behaviour.h"

namespace JolvoManager::Palitra {

class Coloring;
class ColoringImg;
class ColoringLabel;
class ColoringLabelColorFont;
class ColoringShader;
class ColoringEnv;

class PalitraManager : public Engine::Behaviour {
public:
    static constexpr const char* SHADOW_COLOR = "_ShadowColor";

    static PalitraManager* Instance();
    static inline int SelectIndexPalitra = 0;

    std::vector<std::shared_ptr<const PalitraAsset>> _palitras;

    // The palette index for L completed levels, period P and N palettes; -1 when N is 0.
    static int IndexFor(int levelComplete, int period, int count);

    const Materials* AddColoring(const Coloring& applier);
    Engine::SpritePtr AddColoring(const ColoringImg& applier);
    Engine::FontPtr AddColoring(const ColoringLabel& applier);
    std::optional<Engine::Color> AddColoring(const ColoringLabelColorFont& applier);
    std::optional<Engine::Color> AddColoring(const ColoringShader& applier);
    const Engine::AssetReference* AddColoring(const ColoringEnv& applier);

    void SelectPalitra();
    void OnTapToNext() { SelectPalitra(); }
    void ChangeSkybox(const Engine::AssetReference& reference);
    const PalitraAsset* SelectedPalitra() const { return _selectPalitra.get(); }

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    std::optional<Engine::Color> Color(const std::string& key);
    void EnsureSelected();

    std::shared_ptr<const PalitraAsset> _selectPalitra;
    std::map<std::string, const Materials*, std::less<>> _materials;
    std::map<std::string, Engine::SpritePtr, std::less<>> _sprites;
    std::map<std::string, Engine::FontPtr, std::less<>> _fonts;
    std::map<std::string, const Engine::AssetReference*, std::less<>> _envirovments;
    std::map<std::string, std::optional<Engine::Color>, std::less<>> _colors;
    Engine::AssetHandle<PalitraSkybox> _skyboxReferenceCached;
    Engine::AssetHandle<PalitraSkybox> _skyboxLoading;
    Engine::Subscription _onGamePalitra;
};

}  // namespace JolvoManager::Palitra
