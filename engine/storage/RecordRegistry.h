#pragma once
// The record classes that save files may hold. The reader refuses every class
// name that is not here. Registration is for the program's lifetime;
// registering the same schema again is harmless, a different schema under a
// registered name is a programming error (std::logic_error).
#include <string>
#include <string_view>

#include "engine/storage/RecordSchema.h"

namespace Engine {

class RecordRegistry {
public:
    // The library every game record class belongs to.
    static constexpr const char* LIBRARY_NAME =
        "Jolvo, Version=1.0.0.0, Culture=neutral, PublicKeyToken=null";

    // The registered schema (its address never changes), or nullptr.
    static const RecordSchema* Find(std::string_view className);
    static const RecordSchema& Add(RecordSchema schema);
    // The system list class holding records of the given class.
    static std::string ListClassName(std::string_view elementClass);
    // Registers (once) and gives the list class of the given record class.
    static const RecordSchema& ListOf(const std::string& elementClass);
};

}  // namespace Engine
