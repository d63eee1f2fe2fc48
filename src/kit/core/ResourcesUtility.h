#pragma once
// Instantiates a shipped object template that carries a component of type T.
#include <string>

#include "engine/scene/Object.h"
#include "engine/scene/Templates.h"
#include "kit/core/ILogger.h"
#include "kit/core/TypeName.h"

namespace OrvantSDK {

class ResourcesUtility {
public:
    // The T on a new copy of the template at `path` under `parent`, its name logged at Info; null with an
    // error naming the path and the type when there is no such template or it has no T.
    template <class T>
    static T* LoadAndInstantiateTemplate(const std::string& path, Engine::Transform* parent,
                                         ILogger* logger) {
        std::string error = "No template of " + ShortTypeName(typeid(T)) + " found at path " + path;
        if (!Engine::Templates::Has(path)) {
            if (logger) logger->LogError(error);
            return nullptr;
        }
        Engine::GameObject* root = Engine::Instantiate(path, parent);
        T* component = root ? root->GetComponent<T>() : nullptr;
        if (!component) {
            if (root) Engine::Object::Destroy(root);
            if (logger) logger->LogError(error);
            return nullptr;
        }
        if (logger) logger->LogInfo(root->Name());
        return component;
    }
};

}  // namespace OrvantSDK
