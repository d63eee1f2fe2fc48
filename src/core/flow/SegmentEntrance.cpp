/*
 * Finds an entrance lane by its value name, such as "Left".
 */
#include "core/flow/SegmentEntrance.h"

std::optional<SegmentEntrance> ParseSegmentEntrance(std::string_view name) {
    return Engine::EnumFromName<SegmentEntrance>(name);
}
