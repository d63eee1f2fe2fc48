/*
 * Turns catalogue JSON into store items and gives the weight used in draws. Read first picks the
 * class from the kind, then lets the item's virtual DeclareFields load its own fields, so a
 * further kind needs a branch here. The output is assigned only at the end; a failure returned
 * before that leaves it untouched.
 */
#include "store/StoreItemSettings.h"

#include <mutex>
#include <set>

#include "engine/assets/SettingsContext.h"
#include "engine/core/Log.h"
#include "store/StoreItemSettingsExtended.h"

namespace Modules::Store {

int ItemWeight(const IItemSettings& item) {
    if (auto* extended = dynamic_cast<const StoreItemSettingsExtended*>(&item)) return extended->Weight();
    static std::mutex mutex;
    static std::set<std::string> logged;
    std::lock_guard lock(mutex);
    // The insert succeeds only for an id not seen before, so a second draw of the same item
    // returns 0 silently. The mutex guards the shared set.
    if (logged.insert(item.Id()).second)
        Engine::Log::Warning("Store item '" + item.Id() + "' has no weight: a weighted draw sees 0");
    return 0;
}

}  // namespace Modules::Store

namespace Engine {

bool SettingsCodec<std::shared_ptr<Modules::Store::StoreItemSettings>>::Read(
    const SettingsJson& j, std::shared_ptr<Modules::Store::StoreItemSettings>& value, SettingsContext& c) {
    if (!j.is_object()) {
        c.Error("expected a store item (an object), got " + SettingsContext::Describe(j));
        return false;
    }
    std::string kind = "StoreItemSettings";
    if (auto it = j.find("kind"); it != j.end()) {
        if (!it->is_string()) {
            c.Error("a store item's \"kind\" must be a string");
            return false;
        }
        kind = it->get<std::string>();
    }
    std::shared_ptr<Modules::Store::StoreItemSettings> item;
    if (kind == "StoreItemSettings")
        item = std::make_shared<Modules::Store::StoreItemSettings>();
    else if (kind == "StoreItemSettingsExtended")
        item = std::make_shared<StoreItemSettingsExtended>();
    else {
        c.Error("unknown store item kind '" + kind + "'");
        return false;
    }
    // Refused before the fields are read, so nesting cannot go deeper through this item.
    if (c.Depth() > SettingsContext::MAX_DEPTH) {
        c.Error("nested too deeply");
        return false;
    }
    SettingsFields fields(j, c);
    fields.Field("kind", kind);  // declared, so it is not reported as unknown
    item->DeclareFields(fields);
    // Has to follow DeclareFields, since a key counts as known only once it is declared.
    fields.ReportUnknownKeys();
    value = std::move(item);
    return true;
}

}  // namespace Engine
