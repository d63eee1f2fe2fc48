#pragma once
// A loaded scene: it owns its game objects.
#include <memory>
#include <string>
#include <vector>

namespace Engine {

class GameObject;

class Scene {
public:
    int Handle() const { return _handle; }
    const std::string& Name() const { return _name; }
    int BuildIndex() const { return _buildIndex; }
    bool IsLoaded() const { return _loaded; }
    bool IsPersistent() const { return _persistent; }
    // Root objects in creation order.
    std::vector<GameObject*> GetRootGameObjects() const;
    int RootCount() const;
    // Every object of the scene, children included, in creation order.
    std::vector<GameObject*> AllObjects() const;

    Scene(const Scene&) = delete;
    Scene& operator=(const Scene&) = delete;
    ~Scene();

private:
    friend class SceneManager;
    friend class GameObject;
    friend class Transform;
    friend class Runtime;
    friend class Object;
    Scene(int handle, std::string name, int buildIndex, bool persistent);

    int _handle;
    std::string _name;
    int _buildIndex;
    bool _persistent;
    bool _loaded = true;
    std::vector<std::unique_ptr<GameObject>> _objects;
};

}  // namespace Engine
