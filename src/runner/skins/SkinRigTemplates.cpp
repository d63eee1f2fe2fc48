/*
 * Turns rig descriptions into object templates, and templates into object trees. At start-up a
 * hook walks the skin catalogue and registers each rig address that has no template yet;
 * registering reads the description file and keeps a copy inside the template's function. When the
 * template is used, that function builds the tree in two passes: first the objects and renderers,
 * then the bones, which are looked up by name.
 */
#include "runner/skins/SkinRigTemplates.h"

#include <memory>

#include "engine/anim/Animator.h"
#include "engine/anim/Material.h"
#include "engine/anim/Mesh.h"
#include "engine/anim/Rig.h"
#include "engine/anim/SkinnedMeshRenderer.h"
#include "engine/assets/Assets.h"
#include "engine/core/Log.h"
#include "engine/scene/StartupHooks.h"
#include "engine/scene/Templates.h"

namespace {

// A renderer whose bones are still to be found. Both pointers are borrowed, from the new tree and
// from the description, so an entry is of use only during Build.
struct PendingMesh {
    Engine::SkinnedMeshRenderer* renderer;
    const SkinRigDescription::SkinnedMesh* mesh;
};

// Recurses depth first, adding each renderer to `meshes` instead of binding its bones at once. An
// inactive node is switched off only after its children are built.
void BuildNode(const SkinRigDescription::Node& node, Engine::GameObject& go,
               std::vector<PendingMesh>& meshes) {
    auto& t = go.GetTransform();
    t.SetLocalPosition(node._position);
    t.SetLocalEulerAngles(node._euler);
    t.SetLocalScale(node._scale);
    if (node._animator) go.AddComponent<Engine::Animator>();
    if (!node._skinnedMesh.empty()) {
        const auto& mesh = node._skinnedMesh.front();
        auto& renderer = go.AddComponent<Engine::SkinnedMeshRenderer>();
        auto shared = std::make_shared<Engine::Mesh>(mesh._mesh, mesh._blendShapes);
        shared->SetBounds(Engine::Bounds(mesh._boundsCenter, mesh._boundsSize));
        renderer.SetSharedMesh(std::move(shared));
        std::vector<std::shared_ptr<Engine::Material>> materials;
        for (auto& m : mesh._materials) materials.push_back(m.Make());
        renderer.SetSharedMaterials(std::move(materials));
        meshes.push_back({&renderer, &mesh});
    }
    for (auto& child : node._children)
        BuildNode(child, *Engine::GameObject::CreateChild(child._name, t), meshes);
    if (!node._active) go.SetActive(false);
}

}  // namespace

Engine::GameObject* SkinRigTemplates::Build(const SkinRigDescription& description, Engine::Scene& scene) {
    auto* root = Engine::GameObject::Create(description._root._name, &scene);
    std::vector<PendingMesh> meshes;
    BuildNode(description._root, *root, meshes);
    root->AddComponent<Engine::Rig>();
    // Bones wait until the whole tree exists because a mesh may come before its skeleton: in the
    // description's example Body names Hips, which is created later under Root.
    for (auto& [renderer, mesh] : meshes) {
        std::vector<Engine::Transform*> bones;
        // One entry is pushed per name, so bone indices follow the order of the description.
        for (auto& name : mesh->_bones) bones.push_back(Engine::Rig::FindDeep(root->GetTransform(), name));
        renderer->SetBones(bones);
        if (!mesh->_rootBone.empty())
            renderer->SetRootBone(Engine::Rig::FindDeep(root->GetTransform(), mesh->_rootBone));
    }
    return root;
}

bool SkinRigTemplates::RegisterRig(const std::string& address) {
    auto handle = Engine::Assets::LoadAsset<SkinRigDescription>(address);
    const SkinRigDescription* loaded = handle.Result();
    // A file that loads but leaves the root unnamed is refused as well.
    if (!loaded || loaded->_root._name.empty()) {
        Engine::Log::Errorf("The rig '{}' cannot be read: {}", address,
                            loaded ? std::string("its root has no name") : handle.Error());
        handle.Release();
        return false;
    }
    // The template's function shares this copy, so building does not depend on the asset handle
    // released next.
    auto description = std::make_shared<const SkinRigDescription>(*loaded);
    handle.Release();
    Engine::Templates::Register(address,
                                [description](Engine::Scene& scene) { return Build(*description, scene); });
    return true;
}

int SkinRigTemplates::RegisterSkinRigTemplates(const std::string& catalogueAddress) {
    auto catalogue = PlayerCharactersAllSkinsSettings::Load(catalogueAddress);
    if (!catalogue) return 0;
    int registered = 0;
    for (auto& skin : catalogue->AllSkins()) {
        const std::string& address = skin->CharacterRig().Address();
        if (address.empty()) {
            Engine::Log::Errorf("The skin '{}' has no rig", skin->SkinId());
            continue;
        }
        // Skins may share a rig: the second finds the template present and is not counted, and a
        // repeated call does not register it twice.
        if (Engine::Templates::Has(address)) continue;
        if (RegisterRig(address)) ++registered;
    }
    return registered;
}

void SkinRigTemplates::RegisterStartupHook() {
    Engine::StartupHooks::Register(Engine::StartupMoment::BeforeFirstScene, "SkinRigTemplates",
                                   [] { RegisterSkinRigTemplates(); });
}
