#include "engine/scene/Templates.h"

#include <algorithm>
#include <map>
#include <vector>

#include "engine/core/Guard.h"
#include "engine/core/Log.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Runtime.h"
#include "engine/scene/SceneManager.h"

namespace Engine {
namespace {
std::map<std::string, TemplateBuilder, std::less<>>& Registry() {
    static std::map<std::string, TemplateBuilder, std::less<>> r;
    return r;
}

// The addresses of the templates being built, outermost first: a template that
// places itself (directly or through others) would otherwise recurse until the
// stack runs out.
std::vector<std::string>& BuildChain() {
    static std::vector<std::string> chain;
    return chain;
}

std::string ChainText(std::string_view address) {
    std::string text;
    for (const auto& a : BuildChain()) text += a + " -> ";
    return text + std::string(address);
}

// The template each live copy's root came from, by instance id: a copy built
// later under an object of a template (a level laying its segments on its
// first frame) continues that template's chain, so a level that lists itself
// is refused too instead of growing by one copy a frame.
struct Origin {
    Ref<GameObject> root;
    std::string address;
};
std::map<int, Origin>& Origins() {
    static std::map<int, Origin> origins;
    return origins;
}

void RememberOrigin(GameObject* root, std::string_view address) {
    auto& origins = Origins();
    static size_t pruneAt = 1024;
    if (origins.size() >= pruneAt) {
        std::erase_if(origins, [](const auto& entry) { return !entry.second.root; });
        pruneAt = std::max<size_t>(1024, origins.size() * 2);
    }
    origins[root->GetInstanceID()] = Origin{Ref<GameObject>(root), std::string(address)};
}

// The addresses of the templates that `parent` lies in, outermost first.
std::vector<std::string> OriginChain(Transform* parent) {
    std::vector<std::string> chain;
    const auto& origins = Origins();
    for (Transform* t = parent; t; t = t->Parent()) {
        auto it = origins.find(t->GetGameObject().GetInstanceID());
        if (it != origins.end() && it->second.root.Get() == &t->GetGameObject())
            chain.insert(chain.begin(), it->second.address);
    }
    return chain;
}

class ChainEntry {
public:
    explicit ChainEntry(std::string_view address) { BuildChain().emplace_back(address); }
    ~ChainEntry() { BuildChain().pop_back(); }
    ChainEntry(const ChainEntry&) = delete;
    ChainEntry& operator=(const ChainEntry&) = delete;
};

GameObject* Build(std::string_view address, Transform* parent, const Vector3* position,
                  const Quaternion* rotation) {
    auto it = Registry().find(address);
    if (it == Registry().end()) {
        Log::Errorf("No object template at address '{}'", address);
        return nullptr;
    }
    auto& chain = BuildChain();
    // A build that starts outside any other (a later, delayed build) continues
    // the chain of the templates its parent lies in.
    const bool outermost = chain.empty();
    if (outermost && parent) chain = OriginChain(parent);
    struct ClearOnExit {
        bool active;
        ~ClearOnExit() {
            if (active) BuildChain().clear();
        }
    } clearOnExit{outermost && parent};
    if (std::find(chain.begin(), chain.end(), address) != chain.end()) {
        Log::Errorf("Object template '{}' places itself ({}): left out", address, ChainText(address));
        return nullptr;
    }
    if (chain.size() >= Templates::MAX_DEPTH) {
        Log::Errorf("Object template '{}' is nested more than {} deep ({}): left out", address,
                    Templates::MAX_DEPTH, ChainText(address));
        return nullptr;
    }
    ChainEntry entry(address);
    Scene* scene = parent ? parent->GetGameObject().GetScene() : SceneManager::GetActiveScene();
    if (!scene) return nullptr;
    GameObject* root = nullptr;
    Runtime::BeginConstruction();
    bool built = Guard::Call("The object template", "'" + std::string(address) + "'", [&] {
        root = it->second(*scene);
        if (root) {
            if (parent) root->GetTransform().SetParent(parent, false);
            if (position) root->GetTransform().SetPosition(*position);
            if (rotation) root->GetTransform().SetRotation(*rotation);
        }
    });
    if (!built) root = nullptr;
    if (root) RememberOrigin(root, address);
    Runtime::EndConstruction();
    return root;
}
}  // namespace

void Templates::Register(std::string address, TemplateBuilder builder) {
    Registry()[std::move(address)] = std::move(builder);
}
bool Templates::Has(std::string_view address) {
    return Registry().find(address) != Registry().end();
}
void Templates::Unregister(std::string_view address) {
    auto it = Registry().find(address);
    if (it != Registry().end()) Registry().erase(it);
}
void Templates::Clear() {
    Registry().clear();
    Origins().clear();
}
std::vector<std::string> Templates::Addresses() {
    std::vector<std::string> out;
    for (auto& [a, b] : Registry()) out.push_back(a);
    return out;
}

GameObject* Instantiate(std::string_view address, Transform* parent) {
    return Build(address, parent, nullptr, nullptr);
}

GameObject* Instantiate(std::string_view address, const Vector3& position, const Quaternion& rotation,
                        Transform* parent) {
    return Build(address, parent, &position, &rotation);
}

Task<GameObject*> InstantiateAsync(std::string address, Transform* parent) {
    Ref<Transform> parentRef(parent);
    bool hadParent = parent != nullptr;
    co_await NextFrame();
    if (hadParent && !parentRef) co_return nullptr;
    co_return Instantiate(address, parentRef.Get());
}

}  // namespace Engine
