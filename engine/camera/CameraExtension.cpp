/*
 * Finds the virtual camera on the extension's own object anew at each call.
 */
#include "engine/camera/CameraExtension.h"

#include "engine/camera/VirtualCamera.h"
#include "engine/scene/GameObject.h"

namespace Engine {

VirtualCamera* CameraExtension::Camera() const {
    return GetComponent<VirtualCamera>();
}

}  // namespace Engine
