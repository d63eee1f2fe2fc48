#pragma once
// Which of a skin's portraits a screen loads.
#include <array>
#include <utility>

enum class PortraitPlacement { Battle = 0, Market = 1, TrySkin = 2 };

constexpr auto EnumNames(PortraitPlacement) {
    return std::array{std::pair{"Battle", PortraitPlacement::Battle},
                      std::pair{"Market", PortraitPlacement::Market},
                      std::pair{"TrySkin", PortraitPlacement::TrySkin}};
}
