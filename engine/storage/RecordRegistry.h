#pragma once
// The record classes that save files may hold. The reader refuses every class
// name that is not here. Registration is for the program's lifetime;
// registering the same schema again is harmless, a different schema under a
// registered name is a programming error (std::logic_error).
//
// Libraries: every record class names the library it belongs to (the game's,
// LIBRARY_NAME, unless registered otherwise); the system classes (lists, the
// text comparer) belong to the system library, which files never name, and
// the set of texts to SYSTEM_CORE. So that a renamed library does not orphan
// the files written under its old name, AcceptLibrary maps another library
// name, and optionally its namespace, to a registered library: the reader
// then takes "Old.EntitySaveData" of library "Old, ..." as the registered
// "Jolvo.EntitySaveData" of LIBRARY_NAME, inside generic names too.
#include <optional>
#include <string>
#include <string_view>

#include "engine/storage/RecordSchema.h"

namespace Engine {

class RecordRegistry {
public:
    // The library every game record class belongs to unless registered otherwise.
    static constexpr const char* LIBRARY_NAME =
        "Jolvo, Version=1.0.0.0, Culture=neutral, PublicKeyToken=null";
    static constexpr const char* MSCORLIB =
        "mscorlib, Version=4.0.0.0, Culture=neutral, PublicKeyToken=b77a5c561934e089";
    static constexpr const char* SYSTEM_CORE =
        "System.Core, Version=4.0.0.0, Culture=neutral, PublicKeyToken=b77a5c561934e089";

    // The registered schema (its address never changes), or nullptr.
    static const RecordSchema* Find(std::string_view className);
    static const RecordSchema& Add(RecordSchema schema);

    // The system list class holding records of the given class.
    static std::string ListClassName(std::string_view elementClass, std::string_view library = LIBRARY_NAME);
    // Registers (once) and gives the list class of the given record class.
    static const RecordSchema& ListOf(const RecordSchema& element);
    // The set of texts (members Version, Comparer, Capacity and, unless it never held
    // an element, Elements) and its comparer (a system class without members).
    static const RecordSchema& SetOfTexts();
    static const RecordSchema& TextComparer();

    // Files that name `otherLibrary` hold classes of `library`; class names in
    // `fromNamespace` (when given) are read as the same names in `toNamespace`.
    static void AcceptLibrary(std::string otherLibrary, std::string library = LIBRARY_NAME,
                              std::string fromNamespace = {}, std::string toNamespace = {});
    // The registered library a file's library name stands for; nothing when unknown.
    static std::optional<std::string> RegisteredLibrary(std::string_view fileLibrary);
    // A class name as a file writes it (of the file's library `fileLibrary`, ""
    // for the system library), as registered.
    static std::string RegisteredClassName(std::string_view className, std::string_view fileLibrary);
};

}  // namespace Engine
