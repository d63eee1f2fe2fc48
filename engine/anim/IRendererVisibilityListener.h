#pragma once
namespace Engine {

// Components on a renderer's object that implement this hear when the
// renderer comes into or leaves the main camera's view.
class IRendererVisibilityListener {
public:
    virtual ~IRendererVisibilityListener() = default;
    virtual void OnBecameVisible() {}
    virtual void OnBecameInvisible() {}
};

}  // namespace Engine
