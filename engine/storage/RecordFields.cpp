/*
 * Turns texts and sets of texts into SerialValue trees and back, for the Write and Read templates
 * that choose by member type. Each reader resolves the value first, then checks its kind, passes
 * its size to the context's Spend and copies last, so a wrong kind or a refused size gives false
 * before that content is copied.
 */
#include "engine/storage/RecordType.h"

namespace Engine::RecordFields {

bool ReadText(const SerialValue& value, std::string& out, BindContext& c) {
    const SerialValue* v = c.Resolve(value);
    if (!v) return false;
    if (v->kind == SerialValue::Kind::Null) {
        out.clear();
        return true;
    }
    if (v->kind != SerialValue::Kind::String) return c.Fail("text expected");
    if (!c.Spend(v->text.size())) return false;
    out = v->text;
    return true;
}

// A set that never held an element has no Elements and capacity 0; one with
// elements a capacity of their count (a reader drops the elements of a set
// whose capacity is 0).
SerialValue WriteSet(const TextSet& set) {
    // {"b", "a"} becomes Version 2, a Comparer object without members, Capacity 2 and Elements
    // "a", "b" in the set's sorted order; an empty set stops after Capacity 0.
    SerialValue v;
    v.kind = SerialValue::Kind::Object;
    v.schema = &RecordRegistry::SetOfTexts();
    uint32_t count = uint32_t(set.size());
    v.items.reserve(4);
    v.items.push_back(Primitive(Nrbf::PrimitiveType::Int32, count));  // Version: one change per element
    SerialValue comparer;
    comparer.kind = SerialValue::Kind::Object;
    comparer.schema = &RecordRegistry::TextComparer();
    v.items.push_back(std::move(comparer));
    v.items.push_back(Primitive(Nrbf::PrimitiveType::Int32, count));
    if (count > 0) {
        SerialValue elements;
        elements.kind = SerialValue::Kind::StringArray;
        elements.items.reserve(set.size());
        for (const auto& text : set) elements.items.push_back(Text(text));
        v.items.push_back(std::move(elements));
    }
    return v;
}

bool ReadSet(const SerialValue& value, TextSet& out, BindContext& c) {
    using Kind = SerialValue::Kind;
    out.clear();
    const SerialValue* v = c.Resolve(value);
    if (!v) return false;
    if (v->kind == Kind::Null) return true;
    if (v->kind != Kind::Object || v->schema != &RecordRegistry::SetOfTexts())
        return c.Fail("set of texts expected");
    // Items follow the schema's member order and only the last member is optional, so the count is
    // looked at only before index 3.
    const SerialValue* comparer = c.Resolve(v->items[1]);
    if (!comparer) return false;
    if (comparer->kind != Kind::Null &&
        (comparer->kind != Kind::Object || comparer->schema != &RecordRegistry::TextComparer()))
        return c.Fail("set of texts with another comparer");
    if (v->items.size() < 4) return true;
    const SerialValue* elements = c.Resolve(v->items[3]);
    if (!elements) return false;
    if (elements->kind == Kind::Null) return true;
    if (elements->kind != Kind::StringArray) return c.Fail("set elements expected");
    // Charges the number of elements; ReadText then charges each text's length on top.
    if (!c.Spend(elements->items.size())) return false;
    for (const auto& element : elements->items) {
        std::string text;
        if (!ReadText(element, text, c)) return false;
        // Equal texts in the file merge into one element, so the set may end up smaller than the
        // array.
        out.insert(std::move(text));
    }
    return true;
}

}  // namespace Engine::RecordFields
