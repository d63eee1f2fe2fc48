/*
 * Keeps the opened panels in a stack and opens, hides, creates and destroys them by id. Awake
 * claims the single instance and opens the initial panel; Open and Back both lead to OpenPanel,
 * which hides the old top, finds the panel or creates it from a template, pushes it and shows it.
 * _stack holds what was opened, _panels what can be reused, and _history the last ids. Hiding is a
 * coroutine, so a panel may be gone when it resumes.
 */
#include "core/ui/UI.h"

#include "core/ui/IDataConsumer.h"
#include "core/ui/IDestroyable.h"
#include "core/ui/PanelId.h"
#include "engine/core/Trace.h"
#include "engine/scene/SceneSingleton.h"
#include "engine/scene/Templates.h"
#include "engine/ui/RectTransform.h"

namespace Modules::UI {

UI::Entry UI::MakeEntry(IPanel* panel) {
    Entry e;
    e.id = panel->Id();
    e.panel = panel;
    return e;
}

void UI::Awake() {
    if (!Engine::SceneSingleton<UI>::Claim(this)) {
        // A second stack removes its whole object and never reaches Initialize, so it opens
        // nothing.
        Engine::Object::Destroy(&GetGameObject());
        return;
    }
    Initialize();
}

float UI::Height() const {
    auto* rect = dynamic_cast<const Engine::RectTransform*>(&GetTransform());
    return rect ? rect->GetRect().Height() : 0.0f;
}

void UI::OnDestroy() {
    Engine::SceneSingleton<UI>::Release(this);
}

void UI::Initialize() {
    _canvas = &GetTransform();
    _stack.clear();
    _history.clear();
    _panels.clear();
    // _panels must be filled before OpenPanel below, which looks there for the initial panel.
    for (auto& ref : _canvasPanels) {
        Engine::GameObject* go = ref.Get();
        if (!go) continue;
        if (auto* panel = go->GetComponent<IPanel>()) _panels.push_back(MakeEntry(panel));
    }
    OpenPanel(_initPanelId, nullptr);
}

int UI::CurrentPanelId() const {
    return _stack.empty() ? -1 : _stack.back().id;
}

int UI::GetPreviousPanelId() const {
    return _history.empty() ? -1 : _history.front();
}

// Drops the oldest ids beyond the limit: with a limit of 2, opening 1, 2 and 3 leaves 2 and 3, and
// GetPreviousPanelId gives 2.
void UI::AddPanelToHistory(int id) {
    _history.push_back(id);
    while (int(_history.size()) > _maxCountHistory && !_history.empty()) _history.erase(_history.begin());
}

void UI::HideTopIfOther(int id) {
    if (_stack.empty()) return;
    const Entry& top = _stack.back();
    if (top.Alive() && top.id != id) StartCoroutine(HidePanel(top));
}

// Searches the stack from the top, then the known panels. A hit in the stack removes it and all
// above it, so the caller must push it again: with 1, 2, 3 stacked, finding 1 empties the stack.
std::optional<UI::Entry> UI::FindPanel(int id) {
    // A destroyed entry with the id is popped too; the caller then creates the panel afresh.
    for (size_t i = _stack.size(); i-- > 0;) {
        if (_stack[i].id != id) continue;
        Entry found = _stack[i];
        _stack.resize(i);  // pops everything down to and including it
        return found;
    }
    for (const Entry& e : _panels)
        if (e.Alive() && e.id == id) return e;
    return std::nullopt;
}

// The first template with the id decides; if it fails, no later one is tried.
std::optional<UI::Entry> UI::InstantiatePanel(int id) {
    for (const PanelTemplate& t : _templatePanels) {
        if (t.id != id) continue;
        Engine::GameObject* go = Engine::Instantiate(t.address, _canvas);
        if (!go) return std::nullopt;
        auto* panel = go->GetComponent<IPanel>();
        if (!panel) {
            Engine::Object::Destroy(go);
            return std::nullopt;
        }
        return MakeEntry(panel);
    }
    return std::nullopt;
}

void UI::SetPanelActive(const Entry& entry) {
    Engine::GameObject& go = entry.panel->PanelObject();
    if (!go.ActiveSelf()) go.SetActive(true);
}

void UI::ShowPanel(const Entry& entry, const IDataProvider* data) {
    SetPanelActive(entry);
    // The payload arrives before Show starts, so the panel can already use it there.
    if (data)
        if (auto* consumer = entry.panel->GetComponent<IDataConsumer>()) consumer->SetData(*data);
    if (entry.Alive()) StartCoroutine(entry.panel->Show());
    if (Engine::Trace::Wants("panel"))
        Engine::Trace::Write("panel", {{"id", entry.id}, {"name", PanelIdName(entry.id)}});
}

void UI::OpenPanel(int id, const IDataProvider* data) {
    AddPanelToHistory(id);
    // Must come before FindPanel, which may pop the very entry that has to be hidden.
    HideTopIfOther(id);
    std::optional<Entry> found = FindPanel(id);
    if (found && found->Alive()) {
        _stack.push_back(*found);
        ShowPanel(*found, data);
    } else if (std::optional<Entry> created = InstantiatePanel(id)) {
        // Popping a destroyed entry can bare another panel: going back from 2 to a destroyed 14 in
        // 1, 14, 2 leaves 1 on top.
        HideTopIfOther(id);
        _panels.push_back(*created);
        _stack.push_back(*created);
        ShowPanel(*created, data);
    }
    OnPanelChanged.Invoke(id);
}

// Takes the entry by value, because the stack may change while the coroutine waits.
Engine::Routine UI::HidePanel(Entry entry) {
    if (!entry.Alive()) co_return;
    Engine::GameObject& go = entry.panel->PanelObject();
    if (!go.ActiveSelf()) co_return;
    auto* destroyable = entry.panel->GetComponent<IDestroyable>();
    // Removed before the wait, so that FindPanel cannot pick it from _panels while it is going
    // away.
    if (destroyable) std::erase_if(_panels, [&](const Entry& e) { return e.panel == entry.panel; });
    co_await entry.panel->Hide();
    if (destroyable && entry.Alive()) {
        destroyable->Destroy();
        // The panel's own Destroy may already have removed it.
        if (entry.Alive()) Engine::Object::Destroy(&entry.panel->PanelObject());
    }
}

// Looks down for the nearest entry with another id; if there is none, nothing happens.
void UI::Back() {
    int current = CurrentPanelId();
    for (size_t i = _stack.size(); i-- > 0;) {
        if (_stack[i].id != current) {
            OpenPanel(_stack[i].id, nullptr);
            return;
        }
    }
}

// Creates a new instance on each call and records it nowhere, so Back and FindPanel do not know
// it.
void UI::CreateSinglePanel(int id, const IDataProvider* data) {
    std::optional<Entry> created = InstantiatePanel(id);
    if (!created) return;
    SetPanelActive(*created);
    if (data)
        if (auto* consumer = created->panel->GetComponent<IDataConsumer>()) consumer->SetData(*data);
    if (created->Alive()) StartCoroutine(created->panel->Show());
}

Engine::Task<> UI::OpenAndWaitClose(int id, const Engine::Object* awaiting) {
    // Read before OpenPanel changes the top.
    const int remembered = CurrentPanelId();
    // A member task: the stack's scope cancels it when the stack goes.
    Engine::CancellationToken awaiter = Engine::CancellationToken::OnDestroy(awaiting);
    OpenPanel(id, nullptr);
    auto back =
        Engine::WaitUntil([this, remembered] { return CurrentPanelId() == remembered; }).With(awaiter);
    co_await std::move(back);
}

}  // namespace Modules::UI
