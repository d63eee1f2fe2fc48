/*
 * Start requests the instance asynchronously; OnDestroy releases the handle that Start stored.
 */
#include "core/flow/LoadAddressedTemplate.h"

#include "engine/assets/Assets.h"

void LoadAddressedTemplate::Start() {
    _handle = Engine::Assets::InstantiateAsync(_template, _position, _rotation, &GetTransform());
}

void LoadAddressedTemplate::OnDestroy() {
    _handle.Release();
}
