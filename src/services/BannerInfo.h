#pragma once
// One house banner: its object (shown only when picked) and its store pages.
#include <string>

#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"

struct BannerInfo {
    Engine::Ref<Engine::GameObject> banner;
    std::string urlIos;
    std::string urlAndroid;  // the store page opened on a tap
    std::string Name;
};
