#pragma once
// The saved lock state of one store item: the id key (1 once seen) and the id
// followed by "Locked" (1 locked, 0 unlocked).
#include <string>

namespace Modules::Saves {

class StoreItemPrefs {
public:
    static constexpr const char* LockedKey = "Locked";
    // On first sight of the id, writes both keys (the lock from `initiallyLocked`) and flushes.
    StoreItemPrefs(std::string id, bool initiallyLocked);
    // True when the lock key holds exactly 1.
    bool IsLocked() const;
    // Written without a flush: it reaches the disk with the next flush.
    void SetIsLocked(bool locked);
    const std::string& Key() const { return _key; }

private:
    std::string _key;
};

}  // namespace Modules::Saves
