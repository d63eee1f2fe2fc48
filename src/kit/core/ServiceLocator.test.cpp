/*
 * Runs a table of locator cases. Each case acts on its own locator, which already has a logger
 * bound, and returns a string describing what happened; the loop at the end compares that string
 * and the collected warnings and errors with the expected ones. The fake backends and installers
 * report through the global probe, so it has to point at a live Probe while a case runs.
 */
#include "kit/core/ServiceLocator.h"

#include <fmt/format.h>
#include <fmt/ranges.h>
#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/GameObject.h"
#include "engine/testing/EngineTest.h"
#include "kit/core/AbstractServiceInstaller.h"
#include "kit/core/Logger.h"
#include "kit/core/TypeName.h"

using namespace OrvantSDK;

namespace {
// What the services did, per case.
struct Probe {
    // Counts Backend constructions, including those a case makes directly; Other is not counted.
    int created = 0;
    // Counts calls of Backend::ResolveDependencies, so a backend made without injection shows as a
    // gap between the two counters.
    int injected = 0;
    std::vector<std::string> order;
};
// Set to the running case's Probe and null between cases; Backend and RecordingInstaller
// dereference it without a check.
Probe* probe = nullptr;

class IAnalytics {
public:
    virtual ~IAnalytics() = default;
    virtual std::string ServiceName() const = 0;
};
class IOther {
public:
    virtual ~IOther() = default;
};
class SceneBackend : public Engine::Behaviour, public IAnalytics {
public:
    std::string ServiceName() const override { return "Scene"; }
};

// N gives distinct types with distinct names: Backend<2> answers B2. Both interfaces are in
// ServiceBases, so ResolveMany can find a backend bound as its own class under either one.
template <int N>
class Backend : public IAnalytics, public IResolvable {
public:
    using ServiceBases = ServiceBaseList<IAnalytics, IResolvable>;
    Backend() { ++probe->created; }
    std::string ServiceName() const override { return fmt::format("B{}", N); }
    void ResolveDependencies(IServiceLocator& l) override {
        ++probe->injected;
        // Records whether IOther could be resolved at injection time, which tells early injection
        // from late.
        sawOther = l.Resolve<IOther>() != nullptr;
    }
    bool sawOther = false;
};
// A class derived from a backend that lists only the backend: still an IAnalytics through it.
class DerivedBackend : public Backend<9> {
public:
    using ServiceBases = ServiceBaseList<Backend<9>>;
};
class Other : public IOther {};

class RecordingInstaller : public AbstractServiceInstaller {
public:
    RecordingInstaller(std::string name, InstallerPriority p) : _name(std::move(name)), _p(p) {}
    InstallerPriority Priority() const override { return _p; }
    std::function<void(IServiceLocator&)> onInstall;

protected:
    void Install() override {
        // Recorded before the hook, so an installer whose hook throws still appears in the order.
        probe->order.push_back(_name);
        // ServiceLocator() is here the inherited accessor, not a construction of the class of that
        // name.
        if (onInstall) onInstall(*ServiceLocator());
    }

private:
    std::string _name;
    InstallerPriority _p;
};
// The locator accepts one installer per class, so cases that need several use different N;
// Installer<3> records I3.
template <int N>
class Installer : public RecordingInstaller {
public:
    Installer(InstallerPriority p) : RecordingInstaller(fmt::format("I{}", N), p) {}
};

// Enumerates the sequence once, which is what creates or fetches the services.
std::string Names(ServiceSequence<IAnalytics> seq) {
    std::string out;
    for (auto& a : seq) out.append(out.empty() ? "" : ",").append(a->ServiceName());
    return out;
}

struct Case {
    const char* name;
    // Acts on a fresh locator (with a kit logger bound at Info) and describes what it saw.
    std::function<std::string(ServiceLocator&)> act;
    std::string expected;
    std::vector<std::string> expectedLog;  // kit warnings and errors, in order
};

class ServiceLocatorTest : public Engine::Testing::EngineTest {};
}  // namespace

TEST_F(ServiceLocatorTest, Semantics) {
    const Case cases[] = {
        {"resolve is by the exact bound type",
         [](ServiceLocator& l) {
             // The key is IAnalytics, so asking for Backend<1> finds nothing although it is the
             // implementation.
             l.Bind<IAnalytics>().AsSingleton<Backend<1>>();
             return fmt::format("{} {} {}", l.Resolve<IAnalytics>() != nullptr,
                                l.Resolve<Backend<1>>() != nullptr, l.Resolve<IOther>() != nullptr);
         },
         "true false false"},
        {"ResolveMany finds bound classes by assignability, in binding order, without creating the others",
         [](ServiceLocator& l) {
             l.Bind<Backend<2>>().AsSingleton<Backend<2>>();
             l.Bind<IOther>().AsSingleton<Other>();
             l.Bind<Backend<1>>().AsTransient<Backend<1>>();
             l.Bind<DerivedBackend>().AsSingleton<DerivedBackend>();
             // Building the sequence makes nothing, so before is 0. Names() then makes B2, B1 and
             // B9, and the second enumeration adds another transient B1, which gives created=4.
             auto seq = l.ResolveMany<IAnalytics>();
             int before = probe->created;
             std::string names = Names(std::move(seq));
             auto others = l.ResolveMany<IResolvable>().ToVector();
             return fmt::format("before={} names={} resolvables={} created={}", before, names, others.size(),
                                probe->created);
         },
         // two transient creations (one per enumeration), two singletons made once
         "before=0 names=B2,B1,B9 resolvables=3 created=4"},
        {"a scene component bound as an instance resolves null once its object is destroyed",
         [](ServiceLocator& l) {
             auto* go = Engine::GameObject::Create("Runner");
             l.Bind<IAnalytics>().FromInstance(go->AddComponent<SceneBackend>());
             std::string before = l.Resolve<IAnalytics>()->ServiceName();
             Engine::Object::DestroyImmediate(go);
             // Without the reference the locator would hand out the freed component.
             return fmt::format("{} {}", before, l.Resolve<IAnalytics>() == nullptr);
         },
         "Scene true"},
        {"ResolveMany is evaluated when enumerated",
         [](ServiceLocator& l) {
             // Nothing matches yet; the binding added next is still found, because the bindings
             // are looked at when Names() walks the sequence.
             auto seq = l.ResolveMany<IAnalytics>();
             l.Bind<Backend<3>>().AsSingleton<Backend<3>>();
             return Names(std::move(seq));
         },
         "B3"},
        {"a second Bind warns and its binder ignores the rest of the chain",
         [](ServiceLocator& l) {
             // The reference survives the second Bind because the locator holds its bindings by
             // pointer.
             auto& first = l.Bind<IAnalytics>().AsSingleton<Backend<1>>();
             auto& again = l.Bind<IAnalytics>();
             // Neither step takes effect: IAnalytics still resolves to B1 and the refused binder
             // itself resolves to null.
             again.AsTransient<Backend<2>>().FromMethod([] { return std::make_shared<Backend<3>>(); });
             return fmt::format("{} {} {} {}", first.IsBound(), again.IsBound(),
                                l.Resolve<IAnalytics>()->ServiceName(), again.Resolve() == nullptr);
         },
         "true false B1 true",
         {"Orvant:W: IAnalytics is already binded! Skipped."}},
        {"a lazy singleton is created and injected once, on first resolve",
         [](ServiceLocator& l) {
             l.Bind<IOther>().FromInstance(std::make_shared<Other>());
             l.Bind<IAnalytics>().AsSingleton<Backend<1>>();
             // Still 0 here: by default AsSingleton leaves construction to the first Resolve, and
             // the second Resolve returns the same object.
             int atBind = probe->created;
             auto a = l.Resolve<IAnalytics>();
             auto b = l.Resolve<IAnalytics>();
             return fmt::format("{} {} {} {} {}", atBind, probe->created, probe->injected, a == b,
                                static_cast<Backend<1>&>(*a).sawOther);
         },
         "0 1 1 true true"},
        {"an eager singleton is created inside AsSingleton and sees only earlier bindings",
         [](ServiceLocator& l) {
             // False asks for creation now, so created is already 1 on the next line. Injection
             // happens then too and is not repeated, so sawOther stays false although IOther is
             // bound before the resolve.
             l.Bind<IAnalytics>().AsSingleton<Backend<1>>(false);
             int atBind = probe->created;
             l.Bind<IOther>().FromInstance(std::make_shared<Other>());
             auto a = l.Resolve<IAnalytics>();
             return fmt::format("{} {} {}", atBind, probe->injected, static_cast<Backend<1>&>(*a).sawOther);
         },
         "1 1 false"},
        {"a transient is created and injected per resolve; a method per resolve; an instance as given",
         [](ServiceLocator& l) {
             l.Bind<IAnalytics>().AsTransient<Backend<1>>();
             int calls = 0;
             l.Bind<IOther>().FromMethod([&calls] {
                 ++calls;
                 return std::make_shared<Other>();
             });
             // Made here, so it adds 1 to created but 0 to injected, as an instance is not
             // injected. With the two transients that gives created=3 and injected=2.
             auto inst = std::make_shared<Backend<2>>();
             l.Bind<Backend<2>>().FromInstance(inst);
             bool distinct = l.Resolve<IAnalytics>() != l.Resolve<IAnalytics>();
             l.Resolve<IOther>();
             l.Resolve<IOther>();
             return fmt::format("{} created={} injected={} calls={} instance={}", distinct, probe->created,
                                probe->injected, calls, l.Resolve<Backend<2>>() == inst);
         },
         // each transient's injection resolves IOther too: 2 + 2 getter calls
         "true created=3 injected=2 calls=4 instance=true"},
        {"Instant installers install when added; the others wait and go by priority, stable",
         [](ServiceLocator& l) {
             // I1 and I4 share a priority and keep the order they were added in; I2 overtakes I1
             // by priority, and I3 has run before the pass.
             l.AddInstaller(std::make_shared<Installer<1>>(InstallerPriority::Module));
             l.AddInstaller(std::make_shared<Installer<2>>(InstallerPriority::ModulesInitializer));
             l.AddInstaller(std::make_shared<Installer<3>>(InstallerPriority::Instant));
             l.AddInstaller(std::make_shared<Installer<4>>(InstallerPriority::Module));
             l.AddInstaller(std::make_shared<Installer<5>>(InstallerPriority::AnalyticsService));
             std::string atAdd = fmt::format("{}", fmt::join(probe->order, ","));
             l.ProcessInstallers();
             // Nothing is left to install, so the order does not grow.
             l.ProcessInstallers();
             return atAdd + " | " + fmt::format("{}", fmt::join(probe->order, ","));
         },
         "I3 | I3,I2,I1,I4,I5"},
        {"after the pass an Instant installer still installs at once, another waits for a next pass",
         [](ServiceLocator& l) {
             l.ProcessInstallers();
             l.AddInstaller(std::make_shared<Installer<1>>(InstallerPriority::Instant));
             l.AddInstaller(std::make_shared<Installer<2>>(InstallerPriority::Module));
             return fmt::format("{}", fmt::join(probe->order, ","));
         },
         "I1"},
        {"installers added during a pass are not part of it",
         [](ServiceLocator& l) {
             auto first = std::make_shared<Installer<1>>(InstallerPriority::Module);
             // Runs inside the pass: I2 installs nested in I1's Install, while I3 misses the list
             // taken at the start of the pass and stays uninstalled.
             first->onInstall = [](IServiceLocator& loc) {
                 loc.AddInstaller(std::make_shared<Installer<2>>(InstallerPriority::Instant));
                 loc.AddInstaller(std::make_shared<Installer<3>>(InstallerPriority::Module));
             };
             l.AddInstaller(first);
             l.ProcessInstallers();
             return fmt::format("{}", fmt::join(probe->order, ","));
         },
         "I1,I2"},
        {"a null installer and a second installer of a class are refused",
         [](ServiceLocator& l) {
             l.AddInstaller(nullptr);
             l.AddInstaller(std::make_shared<Installer<1>>(InstallerPriority::Instant));
             // A new object of the same class, so it is dropped with a warning and I1 appears
             // once.
             l.AddInstaller(std::make_shared<Installer<1>>(InstallerPriority::Instant));
             return fmt::format("{}", fmt::join(probe->order, ","));
         },
         "I1",
         {"Orvant:E: Installer cannot be null.", "Orvant:W: Installer already added: Installer<1>"}},
        {"an installer that throws is logged, stays uninstalled, and the pass goes on",
         [](ServiceLocator& l) {
             auto bad = std::make_shared<Installer<1>>(InstallerPriority::Module);
             bad->onInstall = [](IServiceLocator&) { throw std::runtime_error("no network"); };
             l.AddInstaller(bad);
             l.AddInstaller(std::make_shared<Installer<2>>(InstallerPriority::Module));
             l.ProcessInstallers();
             return fmt::format("{} installed={},{}", fmt::join(probe->order, ","),
                                l.IsInstallerInstalled(typeid(Installer<1>)),
                                l.IsInstallerInstalled(typeid(Installer<2>)));
         },
         "I1,I2 installed=false,true",
         {"Orvant:E: Installer Installer<1> failed: no network"}},
        {"Dispose removes the bindings",
         [](ServiceLocator& l) {
             l.Bind<IAnalytics>().AsSingleton<Backend<1>>();
             l.Dispose();
             // The logger is a binding like the others, so it is gone as well.
             return fmt::format("{} {}", l.Resolve<IAnalytics>() == nullptr, l.Resolve<ILogger>() == nullptr);
         },
         "true true"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Probe p;
        probe = &p;
        std::vector<std::string> log;
        // Collects engine log lines at Warning and above. The lambda holds log by reference, so
        // the sink has to be removed before log goes out of scope.
        int sink = Engine::Log::AddSink([&](Engine::LogLevel level, std::string_view text) {
            if (level >= Engine::LogLevel::Warning) log.emplace_back(text);
        });
        {
            // The inner scope destroys the locator while the sink and the probe are still in
            // place.
            ServiceLocator locator;
            locator.Bind<ILogger>().FromInstance(std::make_shared<Logger>(LogLevel::Info));
            EXPECT_EQ(c.act(locator), c.expected);
        }
        Engine::Log::RemoveSink(sink);
        EXPECT_EQ(log, c.expectedLog);
        // The Probe is a local of this iteration, so the pointer is cleared before it dies.
        probe = nullptr;
    }
}
