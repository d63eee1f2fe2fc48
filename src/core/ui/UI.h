#pragma once
// The game scene's panel stack: opens panels by id with an optional payload,
// hides the panel below, goes back, remembers the last ids, opens a panel and
// awaits the return of the previous one, and shows template panels outside
// the stack.
#include <optional>
#include <string>
#include <vector>

#include "core/ui/IDataProvider.h"
#include "core/ui/IPanel.h"
#include "engine/core/Event.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"
#include "engine/scene/SceneSingleton.h"
#include "engine/scene/Task.h"

namespace Modules::UI {

// A panel created on demand: the id of the IPanel its template carries, and the template's address.
struct PanelTemplate {
    int id = 0;
    std::string address;
};

class UI : public Engine::Behaviour {
public:
    static UI* Instance() { return Engine::SceneSingleton<UI>::Current(); }

    // Scene settings.
    int _initPanelId = 0;
    int _maxCountHistory = 2;
    std::vector<Engine::Ref<Engine::GameObject>> _canvasPanels;
    std::vector<PanelTemplate> _templatePanels;

    void Open(int id, const IDataProvider* data = nullptr) { OpenPanel(id, data); }
    // Opens the panel and completes once the panel current before is current again.
    // Ends as cancelled when the stack, or the awaiting object when given, is destroyed first.
    Engine::Task<> OpenAndWaitClose(int id, const Engine::Object* awaiting = nullptr);
    void Back();
    // The id on top of the stack (also while that panel is being destroyed); -1 while the stack is empty.
    int CurrentPanelId() const;
    int GetPreviousPanelId() const;
    void CreateSinglePanel(int id, const IDataProvider* data = nullptr);
    void AddPanelToHistory(int id);
    const std::vector<int>& History() const { return _history; }
    int StackDepth() const { return int(_stack.size()); }
    // The height of the interface root's rectangle in interface units (the canvas height); 0 off a canvas.
    float Height() const;

    Engine::Event<int> OnPanelChanged;

    void Awake() override;
    void OnDestroy() override;

private:
    // A known panel. The id stays readable once the panel is destroyed, so the
    // stack can go back to a destroyable panel (and create it afresh).
    struct Entry {
        int id = 0;
        Engine::Ref<IPanel> panel;  // reads null once the panel's component is destroyed
        bool Alive() const { return bool(panel); }
    };
    void OpenPanel(int id, const IDataProvider* data);
    Engine::Routine HidePanel(Entry entry);
    std::optional<Entry> FindPanel(int id);
    std::optional<Entry> InstantiatePanel(int id);
    void SetPanelActive(const Entry& entry);
    void ShowPanel(const Entry& entry, const IDataProvider* data);
    void HideTopIfOther(int id);
    void Initialize();
    static Entry MakeEntry(IPanel* panel);

    Engine::Transform* _canvas = nullptr;
    std::vector<Entry> _stack;
    std::vector<int> _history;
    std::vector<Entry> _panels;
};

}  // namespace Modules::UI
