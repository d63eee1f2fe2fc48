#pragma once
// An object graph read from a message: every object, text and array by id,
// and the root's id. Values inside refer to them by Reference.
#include <optional>
#include <string>
#include <unordered_map>

#include "engine/storage/SerialValue.h"

namespace Engine {

class SerialGraph {
public:
    int32_t RootId() const { return _rootId; }
    void SetRootId(int32_t id) { _rootId = id; }
    // The value itself, or the object it refers to; nullptr for a dangling reference.
    const SerialValue* Resolve(const SerialValue& v) const {
        if (v.kind != SerialValue::Kind::Reference) return &v;
        auto it = _objects.find(int32_t(v.bits));
        return it == _objects.end() ? nullptr : &it->second;
    }
    const SerialValue* Root() const {
        auto it = _objects.find(_rootId);
        return it == _objects.end() ? nullptr : &it->second;
    }
    // False when the id is taken.
    bool Add(int32_t id, SerialValue v) { return _objects.emplace(id, std::move(v)).second; }
    size_t Size() const { return _objects.size(); }

private:
    int32_t _rootId = 0;
    std::unordered_map<int32_t, SerialValue> _objects;
};

}  // namespace Engine
