#pragma once
// The skin the player has chosen in the store, as the characters that wear it
// follow it. The saved store selection feeds it (Set at start and on every
// change); until then it is the empty id, which loads the catalogue's first
// skin.
#include <string>

#include "engine/core/Event.h"

class SelectedSkin {
public:
    static const std::string& Current();
    // Raises OnChanged when the id differs from the current one.
    static void Set(std::string skinId);
    static Engine::Event<std::string>& OnChanged();
    // Back to the empty id without raising (tests).
    static void Reset();
};
