/*
 * Loads a walkable area from content by name and installs it as the shared one that agents without
 * their own use.
 */
#include "engine/nav/NavMesh.h"

#include "engine/core/Log.h"

namespace Engine {

bool NavMesh::LoadArea(const std::string& name) {
    std::string error;
    auto area = NavArea::LoadContent(name, error);
    if (!area) {
        Log::Error("Walkable area not loaded: " + error);
        return false;
    }
    SetArea(std::make_shared<const NavArea>(std::move(*area)));
    return true;
}

}  // namespace Engine
