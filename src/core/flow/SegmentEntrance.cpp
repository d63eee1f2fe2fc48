#include "core/flow/SegmentEntrance.h"

std::optional<SegmentEntrance> ParseSegmentEntrance(std::string_view name) {
    if (name == "None") return SegmentEntrance::None;
    if (name == "Left") return SegmentEntrance::Left;
    if (name == "Center") return SegmentEntrance::Center;
    if (name == "Right") return SegmentEntrance::Right;
    return std::nullopt;
}
