#pragma once
// Reports when its object's renderer comes into or leaves view.
#include "engine/anim/IRendererVisibilityListener.h"
#include "engine/core/Event.h"
#include "engine/scene/Behaviour.h"

class VisibleMeshObject : public Engine::Behaviour, public Engine::IRendererVisibilityListener {
public:
    Engine::Event<> OnVisibleObject;
    Engine::Event<> OnInvisibleObject;

    void OnBecameVisible() override { OnVisibleObject.Invoke(); }
    void OnBecameInvisible() override { OnInvisibleObject.Invoke(); }
};
