/*
 * Loads the skin catalogue, finds skins by id and reads catalogue entries from JSON. The codec at
 * the end turns each entry into a skin or leaves it null, and RemoveEmptyEntries then drops the
 * nulls, so lookups see the readable skins in file order. GetSkinSettings hands out a raw pointer
 * into the catalogue, so the caller has to keep the pointer from Load while using it.
 */
#include "runner/skins/PlayerCharactersAllSkinsSettings.h"

#include <algorithm>

#include "engine/assets/Assets.h"
#include "engine/assets/SettingsLoader.h"
#include "engine/core/Log.h"

std::shared_ptr<const PlayerCharactersAllSkinsSettings> PlayerCharactersAllSkinsSettings::Load(
    const std::string& address) {
    auto handle = Engine::Assets::LoadAsset<PlayerCharactersAllSkinsSettings>(address);
    const PlayerCharactersAllSkinsSettings* catalogue = handle.Result();
    if (!catalogue) return nullptr;
    // A shared_ptr made from a null pointer and a deleter still runs the deleter. The returned
    // pointer shares this holder's count but points at the catalogue, so the asset handle is
    // released when the last copy goes.
    std::shared_ptr<void> holder(nullptr, [handle](void*) mutable { handle.Release(); });
    return std::shared_ptr<const PlayerCharactersAllSkinsSettings>(holder, catalogue);
}

const PlayerCharacterSkinSettings* PlayerCharactersAllSkinsSettings::GetSkinSettings(
    std::string_view skinId) const {
    for (auto& skin : _allSkins)
        if (skin && skin->SkinId() == skinId) return skin.get();
    Engine::Log::Error("Skin not found. Id: " + std::string(skinId));
    // With skins A and B, a request for C logs the error above and gives A.
    for (auto& skin : _allSkins)
        if (skin) return skin.get();
    Engine::Log::Error("The skin catalogue has no skins (asked for '" + std::string(skinId) + "')");
    return nullptr;
}

void PlayerCharactersAllSkinsSettings::RemoveEmptyEntries() {
    std::erase_if(_allSkins, [](const auto& skin) { return skin == nullptr; });
}

namespace Engine {

bool SettingsCodec<std::shared_ptr<PlayerCharacterSkinSettings>>::Read(
    const SettingsJson& j, std::shared_ptr<PlayerCharacterSkinSettings>& value, SettingsContext& c) {
    // Cleared first, so that every early return below leaves a null entry for RemoveEmptyEntries
    // to drop.
    value = nullptr;
    if (j.is_null()) return true;
    if (j.is_string()) {
        const auto& address = j.get_ref<const std::string&>();
        if (address.empty()) return true;
        if (!Assets::IsValidAddress(address)) {
            c.Error("invalid skin address '" + address + "'");
            return false;
        }
        // Filled separately and handed over only after a successful load, so a half-read skin
        // never becomes an entry.
        auto skin = std::make_shared<PlayerCharacterSkinSettings>();
        auto report = SettingsLoader::LoadFile(Assets::AddressFile(address), *skin);
        if (!report.Loaded()) {
            c.Error("cannot read the skin '" + address + "'");
            return false;
        }
        value = std::move(skin);
        return true;
    }
    auto skin = std::make_shared<PlayerCharacterSkinSettings>();
    if (!SettingsCodec<PlayerCharacterSkinSettings>::Read(j, *skin, c)) return false;
    value = std::move(skin);
    return true;
}

}  // namespace Engine
