#pragma once
// A skin's rig as content (content/assets/Skins/Rigs/<name>.json): a tree of
// named objects with local placements; an object may carry the skinned mesh
// renderer (mesh name, blend-shape names, materials, root bone and bones by
// object name) and the rig root usually an animator. RegisterSkinRigTemplates
// registers each skin's rig address as an object template built from it.
//
//   {"_root": {"_name": "Rig_Default", "_animator": true, "_children": [
//       {"_name": "Body", "_skinnedMesh": {"_mesh": "Body_Default", "_blendShapes": ["Ass", "Thin"],
//                                         "_materials": [{"_name": "Skin_Default", "_shader": "Toon"}],
//                                         "_rootBone": "Hips", "_bones": ["Hips", "Spine"]}},
//       {"_name": "Root", "_children": [{"_name": "Hips", "_position": [0, 0.95, 0]}]}]}}
#include <string>
#include <vector>

#include "engine/assets/SettingsFields.h"
#include "engine/math/Vector3.h"
#include "runner/skins/SkinMaterialDescription.h"

struct SkinRigDescription {
    using Material = SkinMaterialDescription;
    struct SkinnedMesh {
        std::string _mesh;
        std::vector<std::string> _blendShapes;
        std::vector<Material> _materials;
        std::string _rootBone;
        std::vector<std::string> _bones;
        Engine::Vector3 _boundsCenter{0.0f, 0.9f, 0.0f};
        Engine::Vector3 _boundsSize{0.8f, 1.8f, 0.6f};
        void DeclareFields(Engine::SettingsFields& f) {
            ENGINE_SETTINGS_FIELD(f, _mesh);
            ENGINE_SETTINGS_FIELD(f, _blendShapes);
            ENGINE_SETTINGS_FIELD(f, _materials);
            ENGINE_SETTINGS_FIELD(f, _rootBone);
            ENGINE_SETTINGS_FIELD(f, _bones);
            ENGINE_SETTINGS_FIELD(f, _boundsCenter);
            ENGINE_SETTINGS_FIELD(f, _boundsSize);
        }
    };
    struct Node {
        std::string _name;
        Engine::Vector3 _position;
        Engine::Vector3 _euler;
        Engine::Vector3 _scale{1.0f, 1.0f, 1.0f};
        bool _active = true;
        bool _animator = false;
        std::vector<SkinnedMesh> _skinnedMesh;  // none or one
        std::vector<Node> _children;
        void DeclareFields(Engine::SettingsFields& f) {
            ENGINE_SETTINGS_FIELD(f, _name);
            ENGINE_SETTINGS_FIELD(f, _position);
            ENGINE_SETTINGS_FIELD(f, _euler);
            ENGINE_SETTINGS_FIELD(f, _scale);
            ENGINE_SETTINGS_FIELD(f, _active);
            ENGINE_SETTINGS_FIELD(f, _animator);
            ENGINE_SETTINGS_FIELD(f, _skinnedMesh);
            ENGINE_SETTINGS_FIELD(f, _children);
        }
    };

    Node _root;
    void DeclareFields(Engine::SettingsFields& f) { ENGINE_SETTINGS_FIELD(f, _root); }
};
