#pragma once
// What an asset loader is asked to load: the address (or resource path) and
// the content file it maps to (empty when it maps to none).
#include <string>

namespace Engine {

struct AssetSource {
    std::string name;
    std::string file;
};

}  // namespace Engine
