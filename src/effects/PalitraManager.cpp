/*
 * Turns the saved level count into a palette and answers lookups by key from one cache per kind of
 * value. The game event, or the first lookup made with no palette chosen, runs SelectPalitra,
 * which replaces the palette and empties the caches, so the raw pointers kept there refer to the
 * palette being held. Absent keys are cached too, as null or an empty optional. The sky arrives
 * later: its handle moves from the loading slot to the cached slot once its material is installed.
 */
#include "effects/PalitraManager.h"

#include "core/flow/GameEvents.h"
#include "core/flow/GameSettingsManager.h"
#include "core/saves/Saves.h"
#include "effects/Coloring.h"
#include "effects/ColoringEnv.h"
#include "effects/ColoringImg.h"
#include "effects/ColoringLabel.h"
#include "effects/ColoringLabelColorFont.h"
#include "effects/ColoringShader.h"
#include "engine/anim/RenderSettings.h"
#include "engine/anim/Shader.h"
#include "engine/assets/Assets.h"
#include "engine/core/Log.h"
#include "engine/core/Trace.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"

namespace JolvoManager::Palitra {
namespace {
// A function-local static is built on first use, so it does not depend on the order in which
// static objects of other files are initialised.
Engine::Ref<PalitraManager>& Live() {
    static Engine::Ref<PalitraManager> live;
    return live;
}
}  // namespace

PalitraManager* PalitraManager::Instance() {
    return Live().Get();
}

// Integer division groups the levels into blocks of `period`, and the remainder of the block by
// `count` cycles them. With period 6 and 4 palettes, level 17 is in block 2 and gives 2, while
// level 24 is in block 4 and gives 4 - 1 × 4 = 0.
int PalitraManager::IndexFor(int levelComplete, int period, int count) {
    if (count <= 0) return -1;
    if (period <= 0) period = 1;
    const int block = levelComplete / period;
    int index = block - (block / count) * count;
    // The division truncates toward zero, so block -1 of 4 palettes leaves -1 here and becomes 3.
    if (index < 0) index += count;  // a negative level count still cycles
    return index > count - 1 ? count - 1 : index;
}

// Returning before the assignment keeps the first manager registered.
void PalitraManager::Awake() {
    if (Instance() && Instance() != this) {
        Engine::Object::Destroy(&GetGameObject());
        return;
    }
    Live() = this;
}

// A manager that Awake turned away is not Instance, so it leaves the event alone and cannot select
// a palette of its own.
void PalitraManager::OnEnable() {
    if (Instance() != this) return;
    _onGamePalitra = GameEvents::OnGamePalitra.Subscribe([this] { OnTapToNext(); });
}

void PalitraManager::OnDisable() {
    _onGamePalitra.Unsubscribe();
}

// Gives back both sky handles, the installed one and one still loading. The last check matters
// because a rejected second manager is destroyed too and must not clear the first one's
// registration.
void PalitraManager::OnDestroy() {
    _onGamePalitra.Unsubscribe();
    if (_skyboxReferenceCached.IsValid()) _skyboxReferenceCached.Release();
    if (_skyboxLoading.IsValid()) _skyboxLoading.Release();
    if (Instance() == this) Live() = nullptr;
}

// The period stays 1 without a settings manager or settings. When no palette can be chosen, it
// returns before changing anything, so the previous palette, caches and render settings remain.
void PalitraManager::SelectPalitra() {
    int period = 1;
    if (auto* manager = GameSettingsManager::Instance())
        if (const ::GameSettings* settings = manager->GameSettings())
            period = settings->ChangePalitraEachLevels();
    const int level = Modules::Saves::Saves::LevelComplete().Value();
    const int index = IndexFor(level, period, int(_palitras.size()));
    if (index < 0 || !_palitras[size_t(index)]) {
        Engine::Log::Warning("PalitraManager: no palette to select");
        return;
    }
    SelectIndexPalitra = index;
    // Shared ownership keeps the entries behind the cached raw pointers alive even if `_palitras`
    // is changed later.
    _selectPalitra = _palitras[size_t(index)];
    ChangeSkybox(_selectPalitra->_skyBoxMaterial);
    Engine::RenderSettings::SetFogColor(_selectPalitra->ColorFog);
    // Lookups trust a cached answer before they look at the palette, so anything left here would
    // keep giving the previous palette's values.
    _materials.clear();
    _sprites.clear();
    _fonts.clear();
    _envirovments.clear();
    _colors.clear();
    Engine::Shader::SetGlobalColor(SHADOW_COLOR, _selectPalitra->colorShadow);
    if (Engine::Trace::Wants("palette"))
        Engine::Trace::Write(
            "palette",
            {{"index", index}, {"level", level}, {"sky", _selectPalitra->_skyBoxMaterial.Address()}});
}

// Starts the load and leaves the installing to the completion callback. An invalid reference keeps
// the sky now shown, though a load still pending has been dropped by then.
void PalitraManager::ChangeSkybox(const Engine::AssetReference& reference) {
    if (_skyboxLoading.IsValid()) _skyboxLoading.Release();  // a newer selection wins
    if (!reference.RuntimeKeyIsValid()) return;
    _skyboxLoading = Engine::Assets::LoadAssetAsync<PalitraSkybox>(reference);
    // The load may finish after the manager is destroyed, so the callback holds a Ref and checks
    // it instead of capturing `this`.
    Engine::Ref<PalitraManager> self(this);
    _skyboxLoading.OnCompleted([self](Engine::AssetHandle<PalitraSkybox> loaded) {
        PalitraManager* manager = self.Get();
        if (!manager || !loaded.IsValid()) return;
        const PalitraSkybox* sky = loaded.Result();
        // An unreadable sky leaves the old one in place. Its handle stays in `_skyboxLoading`
        // until the next change or OnDestroy releases it.
        if (!sky) {
            Engine::Log::Warningf("PalitraManager: sky {} cannot be read ({})", loaded.Address(),
                                  loaded.Error());
            return;
        }
        Engine::RenderSettings::SetSkybox(sky->MakeMaterial());
        if (manager->_skyboxReferenceCached.IsValid()) manager->_skyboxReferenceCached.Release();
        manager->_skyboxReferenceCached = loaded;
        // The handle now belongs to the cached slot. Emptying this one keeps the next ChangeSkybox
        // from releasing the sky in use.
        manager->_skyboxLoading = {};
    });
}

// Serves appliers that ask before the event has fired. If nothing can be selected, the palette
// stays null and the lookup caches an empty answer until a later selection clears it.
void PalitraManager::EnsureSelected() {
    if (!_selectPalitra) SelectPalitra();
}

// The value is stored only after EnsureSelected, because selecting empties the maps and would wipe
// an entry added earlier. The returned list belongs to the palette entry, not to the caller.
const Materials* PalitraManager::AddColoring(const Coloring& applier) {
    if (auto found = _materials.find(applier.Key()); found != _materials.end()) return found->second;
    EnsureSelected();
    const PalitraMaterial* entry = _selectPalitra ? _selectPalitra->GetMaterial(applier.Key()) : nullptr;
    const Materials* value = entry ? &entry->GetMaterials() : nullptr;
    _materials.emplace(applier.Key(), value);
    return value;
}

Engine::SpritePtr PalitraManager::AddColoring(const ColoringImg& applier) {
    if (auto found = _sprites.find(applier.Key()); found != _sprites.end()) return found->second;
    EnsureSelected();
    const PalitraImage* entry = _selectPalitra ? _selectPalitra->GetSprite(applier.Key()) : nullptr;
    Engine::SpritePtr value = entry ? entry->Sprite() : nullptr;
    _sprites.emplace(applier.Key(), value);
    return value;
}

Engine::FontPtr PalitraManager::AddColoring(const ColoringLabel& applier) {
    if (auto found = _fonts.find(applier.Key()); found != _fonts.end()) return found->second;
    EnsureSelected();
    const PalitraLabel* entry = _selectPalitra ? _selectPalitra->GetLabel(applier.Key()) : nullptr;
    Engine::FontPtr value = entry ? entry->Font() : nullptr;
    _fonts.emplace(applier.Key(), value);
    return value;
}

// Returns the address of the entry's own reference and loads nothing; the pointer holds only while
// that palette is alive.
const Engine::AssetReference* PalitraManager::AddColoring(const ColoringEnv& applier) {
    if (auto found = _envirovments.find(applier.Key()); found != _envirovments.end()) return found->second;
    EnsureSelected();
    const PalitraEnv* entry = _selectPalitra ? _selectPalitra->GetEnvirovments(applier.Key()) : nullptr;
    const Engine::AssetReference* value = entry ? &entry->_pref : nullptr;
    _envirovments.emplace(applier.Key(), value);
    return value;
}

// Font and shader appliers share this cache, so one key gives both the same colour. If a palette
// lists a key twice, the first entry wins.
std::optional<Engine::Color> PalitraManager::Color(const std::string& key) {
    if (auto found = _colors.find(key); found != _colors.end()) return found->second;
    EnsureSelected();
    std::optional<Engine::Color> value;
    if (_selectPalitra)
        for (const PalitraColor& c : _selectPalitra->_palitrasColor)
            if (c.Key() == key) {
                value = c.Color();
                break;
            }
    _colors.emplace(key, value);
    return value;
}

std::optional<Engine::Color> PalitraManager::AddColoring(const ColoringLabelColorFont& applier) {
    return Color(applier.Key());
}

std::optional<Engine::Color> PalitraManager::AddColoring(const ColoringShader& applier) {
    return Color(applier.Key());
}

}  // namespace JolvoManager::Palitra
