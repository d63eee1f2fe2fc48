/*
 * Builds a table of static methods that check their arguments, journal the call and update a
 * record for the instance named in the first argument. Check runs before Record in each method,
 * and Record relies on it to read that name. The journal and the records share one process-wide
 * store behind a mutex, and the readers hand out copies. A call with wrong arguments throws before
 * the store is touched, so it leaves no trace in either.
 */
#include "engine/device/NativeZeptrixPlugin.h"

#include <mutex>

#include "engine/core/Trace.h"
#include "engine/device/AndroidJavaException.h"
#include "engine/device/NativeApplication.h"

namespace Engine {
namespace {
struct Store {
    std::mutex mutex;
    std::vector<NativeZeptrixPlugin::Call> journal;
    std::map<std::string, NativeZeptrixPlugin::Instance> instances;
};
Store& S() {
    static Store s;
    return s;
}

// Secret is checked like Text but journalled without its content. Application accepts an object
// only when it is a NativeApplication.
enum class Kind { Text, Secret, Bool, Long, Application };

// Checks the arguments against the kinds (the instance name, a text, comes first and is
// not listed) and gives their journal form.
std::vector<std::string> Check(const std::string& method, const AndroidArgs& args, std::vector<Kind> kinds) {
    // This throws and never returns. The checks below rely on that, because a failed get_if leaves
    // a null pointer that the next line would read.
    auto fail = [&](const std::string& why) {
        throw AndroidJavaException(std::string(NativeZeptrixPlugin::CLASS_NAME) + "." + method + ": " + why);
    };
    // Adding the name here makes index i match the position in args, so "argument 0" in a message
    // is the instance name. The expected count includes it too: "init" lists three kinds and
    // expects 4 arguments.
    kinds.insert(kinds.begin(), Kind::Text);
    if (args.size() != kinds.size()) fail("expects " + std::to_string(kinds.size()) + " arguments");
    std::vector<std::string> out;
    for (size_t i = 0; i < kinds.size(); ++i) {
        const AndroidValue& a = args[i];
        std::string arg = "argument " + std::to_string(i);
        switch (kinds[i]) {
            case Kind::Text:
            case Kind::Secret: {
                auto* text = std::get_if<std::string>(&a);
                if (!text) fail(arg + " must be a text");
                // An empty secret stays "", so the journal still shows whether a value was given.
                out.push_back(kinds[i] == Kind::Text ? *text : (text->empty() ? "" : "set"));
                break;
            }
            case Kind::Bool:
                if (!std::holds_alternative<bool>(a)) fail(arg + " must be a boolean");
                out.push_back(std::get<bool>(a) ? "true" : "false");
                break;
            case Kind::Long:
                if (!std::holds_alternative<long long>(a)) fail(arg + " must be a long");
                out.push_back(std::to_string(std::get<long long>(a)));
                break;
            case Kind::Application: {
                auto* object = std::get_if<AndroidObject>(&a);
                if (!object || !dynamic_cast<NativeApplication*>(object->get()))
                    fail(arg + " must be the application");
                out.push_back("application");
                break;
            }
        }
    }
    return out;
}

// Journals and traces one accepted call, then applies it to the instance's record.
template <class F>
void Record(const std::string& method, std::vector<std::string> journalArgs, const AndroidArgs& args,
            F apply) {
    // Check has already proved that args[0] exists and is a text.
    const std::string& instance = std::get<std::string>(args[0]);
    {
        auto& s = S();
        // One lock covers both changes, so a reader can't see a journal entry without its effect.
        // The mutex isn't recursive: apply must not call Journal, State or Clear. The trace is
        // written after the lock is released.
        std::lock_guard lock(s.mutex);
        s.journal.push_back({method, journalArgs});
        // Indexing creates a default record on the first accepted call for a name, even when the
        // method changes nothing in it.
        apply(s.instances[instance]);
    }
    if (Trace::Wants("zeptrix")) {
        Trace::Fields list = Trace::Fields::array();
        // Starts at 1 because the name has its own trace field.
        for (size_t i = 1; i < journalArgs.size(); ++i) list.push_back(journalArgs[i]);
        Trace::Write("zeptrix", {{"instance", instance}, {"method", method}, {"args", std::move(list)}});
    }
}

using Apply = std::function<void(NativeZeptrixPlugin::Instance&, const AndroidArgs&)>;

// The kinds leave out the instance name, while apply reads args with the name at index 0. Without
// an apply the method is only journalled. The lambda captures by value because it outlives this
// call.
void Add(AndroidNativeClass& c, const std::string& method, std::vector<Kind> kinds, Apply apply = {}) {
    c.staticMethods[method] = [method, kinds, apply](const AndroidArgs& args) -> AndroidValue {
        auto journalArgs = Check(method, args, kinds);
        Record(method, std::move(journalArgs), args, [&](NativeZeptrixPlugin::Instance& i) {
            if (apply) apply(i, args);
        });
        return {};
    };
}

const std::string& TextAt(const AndroidArgs& args, size_t i) {
    return std::get<std::string>(args[i]);
}
}  // namespace

AndroidNativeClass NativeZeptrixPlugin::Describe() {
    using K = Kind;
    AndroidNativeClass c;
    Add(c, "init", {K::Application, K::Secret, K::Secret}, [](Instance& i, const AndroidArgs& a) {
        // Index 0 is the instance name and 1 the application, so the two texts sit at 2 and 3.
        i.apiKey = TextAt(a, 2);
        i.userId = TextAt(a, 3);
        i.initialized = true;
    });
    Add(c, "enableForegroundTracking", {K::Application},
        [](Instance& i, const AndroidArgs&) { i.foregroundTracking = true; });
    Add(c, "setDebug", {K::Bool}, [](Instance& i, const AndroidArgs& a) { i.debug = std::get<bool>(a[1]); });
    Add(c, "setTrackingOptions", {K::Text});
    // logEvent comes with two, three or four arguments.
    c.staticMethods["logEvent"] = [](const AndroidArgs& args) -> AndroidValue {
        // The kinds grow with the number of arguments: four give Text, Text, Bool after the name.
        // One argument, or five and more, still fail the count in Check.
        std::vector<Kind> kinds{K::Text};
        if (args.size() >= 3) kinds.push_back(K::Text);
        if (args.size() >= 4) kinds.push_back(K::Bool);
        auto journalArgs = Check("logEvent", args, kinds);
        Record("logEvent", std::move(journalArgs), args, [](Instance&) {});
        return {};
    };
    Add(c, "setAbProperties", {K::Text, K::Text});
    Add(c, "clearAbProperties", {});
    Add(c, "setServer", {K::Text}, [](Instance& i, const AndroidArgs& a) { i.server = TextAt(a, 1); });
    Add(c, "setMinTimeBetweenSessionsMillis", {K::Long});
    Add(c, "setLibraryName", {K::Text},
        [](Instance& i, const AndroidArgs& a) { i.libraryName = TextAt(a, 1); });
    // Written out because the methods made by Add return an empty value.
    c.staticMethods["getLibraryVersion"] = [](const AndroidArgs& args) -> AndroidValue {
        auto journalArgs = Check("getLibraryVersion", args, {});
        Record("getLibraryVersion", std::move(journalArgs), args, [](Instance&) {});
        return std::string(LIBRARY_VERSION);
    };
    Add(c, "enableCoppaControl", {}, [](Instance& i, const AndroidArgs&) { i.coppa = true; });
    Add(c, "disableCoppaControl", {}, [](Instance& i, const AndroidArgs&) { i.coppa = false; });
    return c;
}

std::vector<NativeZeptrixPlugin::Call> NativeZeptrixPlugin::Journal() {
    auto& s = S();
    std::lock_guard lock(s.mutex);
    return s.journal;
}

NativeZeptrixPlugin::Instance NativeZeptrixPlugin::State(const std::string& instanceName) {
    auto& s = S();
    std::lock_guard lock(s.mutex);
    // Uses find so that asking about an unknown name doesn't create a record.
    auto it = s.instances.find(instanceName);
    return it == s.instances.end() ? Instance{} : it->second;
}

void NativeZeptrixPlugin::Clear() {
    auto& s = S();
    std::lock_guard lock(s.mutex);
    s.journal.clear();
    s.instances.clear();
}

}  // namespace Engine
