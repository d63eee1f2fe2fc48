#pragma once
// A registered record class: its name and library as written in save files
// (no library for the system classes), whether it is a value record (written
// inline where it is held, never null, never shared), its members in order,
// and how many of the last members a message may leave out.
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
    std::string library;
    bool valueType = false;
    std::vector<RecordMember> members;
    size_t optionalMembers = 0;

    bool SystemClass() const { return library.empty(); }
    bool operator==(const RecordSchema&) const = default;
};

}  // namespace Engine
