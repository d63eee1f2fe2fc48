/*
 * Maps addresses to builder functions and turns an address into a new object tree. The Instantiate
 * overloads share Build, which picks a scene, runs the builder and places the root;
 * InstantiateAsync waits a frame first. Callers get null when the address is unknown, no scene is
 * available or the builder fails.
 */
#include "engine/scene/Templates.h"

#include <map>

#include "engine/core/Guard.h"
#include "engine/core/Log.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Runtime.h"
#include "engine/scene/SceneManager.h"

namespace Engine {
namespace {
// The transparent comparator lets find take a string_view without creating a string.
std::map<std::string, TemplateBuilder, std::less<>>& Registry() {
    static std::map<std::string, TemplateBuilder, std::less<>> r;
    return r;
}

GameObject* Build(std::string_view address, Transform* parent, const Vector3* position,
                  const Quaternion* rotation) {
    auto it = Registry().find(address);
    if (it == Registry().end()) {
        Log::Errorf("No object template at address '{}'", address);
        return nullptr;
    }
    // A copy under a parent is built in that parent's scene, whichever scene is active.
    Scene* scene = parent ? parent->GetGameObject().GetScene() : SceneManager::GetActiveScene();
    if (!scene) return nullptr;
    GameObject* root = nullptr;
    // Placement happens before EndConstruction, so objects wake with their final parent and
    // position.
    Runtime::BeginConstruction();
    bool built = Guard::Call("The object template", "'" + std::string(address) + "'", [&] {
        root = it->second(*scene);
        if (root) {
            // Parenting comes first, because the position and rotation set next are world values
            // that a later change of parent could shift.
            if (parent) root->GetTransform().SetParent(parent, false);
            if (position) root->GetTransform().SetPosition(*position);
            if (rotation) root->GetTransform().SetRotation(*rotation);
        }
    });
    // `root` may already be set when a placement step fails.
    if (!built) root = nullptr;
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
    // The parent may be destroyed during the wait, so only a weak reference is kept across it.
    Ref<Transform> parentRef(parent);
    bool hadParent = parent != nullptr;
    co_await NextFrame();
    // Without `hadParent`, a destroyed parent would look like none given, and the copy would land
    // in the active scene.
    if (hadParent && !parentRef) co_return nullptr;
    co_return Instantiate(address, parentRef.Get());
}

}  // namespace Engine
