#pragma once
// The skin catalogue (content/assets/Skins/AllSkins.json): every skin, the
// first one being the fallback. An entry is the address of a skin file or an
// inline skin; empty entries (null, "", or a skin file that cannot be read)
// are removed when the catalogue is loaded, the others keep their order.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/assets/SettingsFields.h"
#include "runner/skins/PlayerCharacterSkinSettings.h"

class PlayerCharactersAllSkinsSettings {
public:
    static constexpr const char* ADDRESS = "Skins/AllSkins";

    // The catalogue at `address`, loaded through Assets and held while the
    // pointer lives; null (logged) when it cannot be loaded.
    static std::shared_ptr<const PlayerCharactersAllSkinsSettings> Load(const std::string& address = ADDRESS);

    const std::vector<std::shared_ptr<PlayerCharacterSkinSettings>>& AllSkins() const { return _allSkins; }
    // The first skin of that id; otherwise logs "Skin not found. Id: <id>" and
    // gives the first skin. Null only when the catalogue is empty (also logged).
    const PlayerCharacterSkinSettings* GetSkinSettings(std::string_view skinId) const;

    void DeclareFields(Engine::SettingsFields& f) {
        ENGINE_SETTINGS_FIELD(f, _allSkins);
        RemoveEmptyEntries();
    }
    void RemoveEmptyEntries();

    std::vector<std::shared_ptr<PlayerCharacterSkinSettings>> _allSkins;
};

namespace Engine {

// A catalogue entry: a skin file's address (read at once) or an inline skin.
template <>
struct SettingsCodec<std::shared_ptr<PlayerCharacterSkinSettings>> {
    static bool Read(const SettingsJson& j, std::shared_ptr<PlayerCharacterSkinSettings>& value,
                     SettingsContext& c);
};

}  // namespace Engine
