/*
 * Keeps the program-wide table of record schemas, known libraries and library aliases, all behind
 * one mutex. Add stores a schema under its class name and returns a reference that stays valid, so
 * other code can compare schemas by address. RegisteredLibrary and RegisteredClassName apply the
 * aliases to names from a file, so that a renamed class can be found by Find. Helpers ending in
 * UnderLock expect the caller to hold the mutex, which one thread cannot lock twice.
 */
#include "engine/storage/RecordRegistry.h"

#include <map>
#include <memory>
#include <mutex>
#include <set>
#include <stdexcept>

namespace Engine {

namespace {

struct Alias {
    std::string library;
    std::string fromNamespace;
    std::string toNamespace;
};

// Schemas sit behind unique_ptr and are never erased, which keeps their addresses stable. The
// transparent std::less<> lets a string_view be looked up without building a string.
struct Registry {
    std::mutex mutex;
    std::map<std::string, std::unique_ptr<RecordSchema>, std::less<>> schemas;
    std::set<std::string, std::less<>> libraries{RecordRegistry::LIBRARY_NAME, RecordRegistry::SYSTEM_CORE};
    std::map<std::string, Alias, std::less<>> aliases;
};
Registry& R() {
    // Built at the first call, so a registration that runs during another file's static
    // initialisation finds it ready.
    static Registry r;
    return r;
}

// Generic names nest their type arguments; deeper names are left as they stand.
constexpr int MAX_NAME_DEPTH = 8;

std::string_view Trim(std::string_view s) {
    while (!s.empty() && s.front() == ' ') s.remove_prefix(1);
    while (!s.empty() && s.back() == ' ') s.remove_suffix(1);
    return s;
}

// The position of the bracket closing the one at `open`, or npos.
size_t Closing(std::string_view s, size_t open) {
    int depth = 0;
    for (size_t i = open; i < s.size(); ++i) {
        if (s[i] == '[') ++depth;
        // For "[a[b]]" opened at 0 the depth goes 1, 2, 1, 0 and the result is 5.
        if (s[i] == ']' && --depth == 0) return i;
    }
    return std::string_view::npos;
}

// Parts a class name from its library at the first comma outside brackets; in "A`1[[B, L]], M" the
// comma after B is skipped. Later commas, as before Version, stay in the library part.
size_t TopLevelComma(std::string_view s) {
    int depth = 0;
    for (size_t i = 0; i < s.size(); ++i) {
        if (s[i] == '[') ++depth;
        if (s[i] == ']') --depth;
        if (s[i] == ',' && depth == 0) return i;
    }
    return std::string_view::npos;
}

std::string LibraryUnderLock(const Registry& r, std::string_view fileLibrary) {
    auto alias = r.aliases.find(fileLibrary);
    return alias == r.aliases.end() ? std::string(fileLibrary) : alias->second.library;
}

// Renames the outer namespace by the alias of fileLibrary, then rebuilds each generic argument
// with the alias of its own library. With L1 accepted as L2 and Old as New, "List`1[[Old.A, L1]]"
// becomes "List`1[[New.A, L2]]" even when the outer library is "".
std::string ClassUnderLock(const Registry& r, std::string_view name, std::string_view fileLibrary,
                           int depth) {
    std::string out(name);
    auto alias = r.aliases.find(fileLibrary);
    if (alias != r.aliases.end()) {
        const std::string& from = alias->second.fromNamespace;
        // The dot must follow the prefix: "Old" matches "Old.Save" but not "Older.Save". The size
        // test comes first to keep name[from.size()] in range.
        if (!from.empty() && name.size() > from.size() && name.starts_with(from) && name[from.size()] == '.')
            out = alias->second.toNamespace + std::string(name.substr(from.size()));
    }
    size_t open = out.find("[[");
    if (open == std::string::npos || depth >= MAX_NAME_DEPTH) return out;
    // "Name`1[[Argument, Library],[Argument, Library]]"
    std::string_view s(out);
    std::string result(s.substr(0, open + 1));
    size_t i = open + 1;
    while (i < s.size() && s[i] == '[') {
        size_t end = Closing(s, i);
        // With an unclosed bracket the arguments stay as written, though the outer namespace may
        // already be renamed.
        if (end == std::string_view::npos) return out;
        std::string_view argument = s.substr(i + 1, end - i - 1);
        size_t comma = TopLevelComma(argument);
        result += '[';
        if (comma == std::string_view::npos) {
            result += ClassUnderLock(r, Trim(argument), "", depth + 1);
        } else {
            std::string_view library = Trim(argument.substr(comma + 1));
            result += ClassUnderLock(r, Trim(argument.substr(0, comma)), library, depth + 1);
            result += ", ";
            result += LibraryUnderLock(r, library);
        }
        result += ']';
        i = end + 1;
        if (i < s.size() && s[i] == ',') result += s[i++];
    }
    // Keeps what follows the last argument: the closing bracket and a suffix such as "[]".
    result += s.substr(i);
    return result;
}

}  // namespace

const RecordSchema* RecordRegistry::Find(std::string_view className) {
    auto& r = R();
    std::lock_guard lock(r.mutex);
    auto it = r.schemas.find(className);
    return it == r.schemas.end() ? nullptr : it->second.get();
}

const RecordSchema& RecordRegistry::Add(RecordSchema schema) {
    auto& r = R();
    std::lock_guard lock(r.mutex);
    auto it = r.schemas.find(schema.className);
    if (it != r.schemas.end()) {
        if (*it->second != schema)
            throw std::logic_error("record class " + schema.className +
                                   " registered twice with different members");
        return *it->second;
    }
    if (!schema.library.empty()) r.libraries.insert(schema.library);
    // Copied because schema is moved from below while its name serves as the key.
    auto name = schema.className;
    auto& slot = r.schemas[name];
    slot = std::make_unique<RecordSchema>(std::move(schema));
    return *slot;
}

std::string RecordRegistry::ListClassName(std::string_view elementClass, std::string_view library) {
    return "System.Collections.Generic.List`1[[" + std::string(elementClass) + ", " + std::string(library) +
           "]]";
}

// Needs no check for an earlier call, since Add returns the stored schema when an equal one
// exists. A list has no library of its own, but its argument must name one, so a system element is
// written with MSCORLIB.
const RecordSchema& RecordRegistry::ListOf(const RecordSchema& element) {
    using namespace Nrbf;
    RecordSchema list;
    list.className = ListClassName(element.className, element.library.empty() ? MSCORLIB : element.library);
    list.members = {
        {"_items", {BinaryType::Class, PrimitiveType::None, element.className + "[]", element.library}},
        {"_size", {BinaryType::Primitive, PrimitiveType::Int32, {}, {}}},
        {"_version", {BinaryType::Primitive, PrimitiveType::Int32, {}, {}}},
    };
    return Add(std::move(list));
}

const RecordSchema& RecordRegistry::TextComparer() {
    static const RecordSchema* comparer = [] {
        RecordSchema c;
        c.className = "System.Collections.Generic.GenericEqualityComparer`1[[System.String, " +
                      std::string(MSCORLIB) + "]]";
        return &Add(std::move(c));
    }();
    return *comparer;
}

const RecordSchema& RecordRegistry::SetOfTexts() {
    using namespace Nrbf;
    static const RecordSchema* set = [] {
        RecordSchema s;
        s.className = "System.Collections.Generic.HashSet`1[[System.String, " + std::string(MSCORLIB) + "]]";
        s.library = SYSTEM_CORE;
        s.members = {
            {"Version", {BinaryType::Primitive, PrimitiveType::Int32, {}, {}}},
            {"Comparer", {BinaryType::SystemClass, PrimitiveType::None, TextComparer().className, {}}},
            {"Capacity", {BinaryType::Primitive, PrimitiveType::Int32, {}, {}}},
            {"Elements", {BinaryType::StringArray, PrimitiveType::None, {}, {}}},
        };
        // Covers Elements, the last member, which WriteSet leaves out for an empty set.
        s.optionalMembers = 1;
        return &Add(std::move(s));
    }();
    return *set;
}

void RecordRegistry::AcceptLibrary(std::string otherLibrary, std::string library, std::string fromNamespace,
                                   std::string toNamespace) {
    auto& r = R();
    std::lock_guard lock(r.mutex);
    r.aliases[std::move(otherLibrary)] = {std::move(library), std::move(fromNamespace),
                                          std::move(toNamespace)};
}

std::optional<std::string> RecordRegistry::RegisteredLibrary(std::string_view fileLibrary) {
    auto& r = R();
    std::lock_guard lock(r.mutex);
    std::string library = LibraryUnderLock(r, fileLibrary);
    // The test runs on the name after aliasing, so an alias whose target is not among the known
    // libraries also yields nothing.
    if (!r.libraries.count(library)) return std::nullopt;
    return library;
}

std::string RecordRegistry::RegisteredClassName(std::string_view className, std::string_view fileLibrary) {
    auto& r = R();
    std::lock_guard lock(r.mutex);
    if (r.aliases.empty()) return std::string(className);
    return ClassUnderLock(r, className, fileLibrary, 0);
}

}  // namespace Engine
