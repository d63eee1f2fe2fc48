/*
 * Forwards a component's transform, name and tag queries to its game object, so _gameObject must
 * be set before they are called.
 */
#include "engine/scene/Component.h"

#include "engine/scene/GameObject.h"

namespace Engine {

Transform& Component::GetTransform() const {
    return _gameObject->GetTransform();
}
const std::string& Component::Name() const {
    return _gameObject->Name();
}
const std::string& Component::Tag() const {
    return _gameObject->Tag();
}
bool Component::CompareTag(std::string_view tag) const {
    return _gameObject->CompareTag(tag);
}

}  // namespace Engine
