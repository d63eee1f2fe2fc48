#include "engine/storage/RecordRegistry.h"

#include <map>
#include <memory>
#include <mutex>
#include <stdexcept>

namespace Engine {

namespace {
struct Registry {
    std::mutex mutex;
    std::map<std::string, std::unique_ptr<RecordSchema>, std::less<>> schemas;
};
Registry& R() {
    static Registry r;
    return r;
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
    auto name = schema.className;
    auto& slot = r.schemas[name];
    slot = std::make_unique<RecordSchema>(std::move(schema));
    return *slot;
}

std::string RecordRegistry::ListClassName(std::string_view elementClass) {
    return "System.Collections.Generic.List`1[[" + std::string(elementClass) + ", " + LIBRARY_NAME + "]]";
}

const RecordSchema& RecordRegistry::ListOf(const std::string& elementClass) {
    using namespace Nrbf;
    RecordSchema list;
    list.className = ListClassName(elementClass);
    list.systemClass = true;
    list.members = {
        {"_items", {BinaryType::Class, PrimitiveType::None, elementClass + "[]"}},
        {"_size", {BinaryType::Primitive, PrimitiveType::Int32, {}}},
        {"_version", {BinaryType::Primitive, PrimitiveType::Int32, {}}},
    };
    return Add(std::move(list));
}

}  // namespace Engine
