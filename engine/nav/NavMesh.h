#pragma once
// The walkable area agents use unless they are given their own: set from
// code, or loaded from content by name (content/nav/<name>.json).
#include <memory>
#include <string>

#include "engine/nav/NavArea.h"

namespace Engine {

class NavMesh {
public:
    static std::shared_ptr<const NavArea> Area() { return s(); }
    static void SetArea(std::shared_ptr<const NavArea> area) { s() = std::move(area); }
    // Loads and installs the named area; on failure logs the error, keeps the
    // current area and returns false.
    static bool LoadArea(const std::string& name);
    static void Reset() { s().reset(); }

private:
    static std::shared_ptr<const NavArea>& s() {
        static std::shared_ptr<const NavArea> area;
        return area;
    }
};

}  // namespace Engine
