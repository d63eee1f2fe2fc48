/*
 * Keeps an item's lock state under two preference keys, written together when the id key is
 * absent; while that key exists, initiallyLocked has no effect.
 */
#include "core/saves/StoreItemPrefs.h"

#include "core/saves/PrefsStore.h"

namespace Modules::Saves {

StoreItemPrefs::StoreItemPrefs(std::string id, bool initiallyLocked) : _key(std::move(id)) {
    if (PrefsStore::HasKey(_key)) return;
    PrefsStore::Write(_key, 1, true);
    PrefsStore::Write(_key + LockedKey, initiallyLocked ? 1 : 0, true);
    PrefsStore::Flush();
}

bool StoreItemPrefs::IsLocked() const {
    // A missing lock key reads as 0, so the item counts as unlocked.
    return PrefsStore::Read(_key + LockedKey, 0) == 1;
}

void StoreItemPrefs::SetIsLocked(bool locked) {
    PrefsStore::Write(_key + LockedKey, locked ? 1 : 0);
}

}  // namespace Modules::Saves
