#pragma once
// A registered record class: its name as written in save files, whether it is
// a system class (the list of records), and its members in order.
#include <string>
#include <vector>

#include "engine/storage/NrbfTypes.h"

namespace Engine {

struct RecordMember {
    std::string name;
    Nrbf::MemberType type;

    bool operator==(const RecordMember&) const = default;
};

struct RecordSchema {
    std::string className;
    bool systemClass = false;
    std::vector<RecordMember> members;

    bool operator==(const RecordSchema&) const = default;
};

}  // namespace Engine
