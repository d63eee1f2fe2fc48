/*
 * Resolves keys through one linear search shared by all the typed lists. The pointer getters point
 * into the palette's own vectors, so their results hold only while the palette lives and that list
 * is not changed.
 */
#include "effects/PalitraAsset.h"

namespace JolvoManager::Palitra {
namespace {
// Needs only a Key() on the entry type; keys must match exactly, including case.
template <class Entry>
const Entry* Find(const std::vector<Entry>& list, std::string_view key) {
    for (const Entry& e : list)
        if (e.Key() == key) return &e;
    return nullptr;
}
}  // namespace

const PalitraMaterial* PalitraAsset::GetMaterial(std::string_view key) const {
    return Find(_palitras, key);
}
const PalitraImage* PalitraAsset::GetSprite(std::string_view key) const {
    return Find(_palitrasSprite, key);
}
const PalitraLabel* PalitraAsset::GetLabel(std::string_view key) const {
    return Find(_palitrasLabel, key);
}
const PalitraEnv* PalitraAsset::GetEnvirovments(std::string_view key) const {
    return Find(_envirovments, key);
}
// Returns a copy, since the fallback has no entry to point to. Callers cannot tell a missing key
// from a white entry.
Engine::Color PalitraAsset::GetColor(std::string_view key) const {
    const PalitraColor* found = Find(_palitrasColor, key);
    return found ? found->Color() : Engine::Color(1.0f, 1.0f, 1.0f, 1.0f);
}

}  // namespace JolvoManager::Palitra
