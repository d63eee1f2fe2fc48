/*
 * Measures start-up on the engine's real-time clock, relative to the moment stored by InitStarted,
 * so that call has to come before the others for their times to count from the kit's start.
 * Modules and units pass in a start time taken from CurrentTime and get back the elapsed time,
 * which also goes into one record per module. A subscribed service needs no such call: its start
 * event stamps the time and its finish event files a unit record. InitCompleted hands the
 * collected records to listeners.
 */
#include "kit/core/InitObserver.h"

#include <fmt/format.h>

#include "engine/core/Time.h"
#include "engine/core/Trace.h"
#include "kit/core/OrvantInitInfo.h"

namespace OrvantSDK {
namespace {
float RealTimeSinceStartup() {
    return float(Engine::Time::RealtimeSinceStartup());
}
}  // namespace

void InitObserver::Log(const std::string& text) {
    if (_logger) _logger->LogInfo(text);
}

ModuleInfo& InitObserver::Info(ModuleType module) {
    auto it = _moduleInfos.find(module);
    if (it == _moduleInfos.end()) {
        // The first use of a module creates its record, named from the type: Analytics gives
        // "AnalyticsModule". A module that reports nothing gets no entry.
        ModuleInfo info;
        info.Name = std::string(ModuleTypeName(module)) + "Module";
        it = _moduleInfos.emplace(module, std::move(info)).first;
    }
    return it->second;
}

float InitObserver::CurrentTime() const {
    // Until InitStarted runs the origin is 0, so this gives the engine's own real time.
    return RealTimeSinceStartup() - _timeSinceStartup;
}

float InitObserver::InitStarted() {
    Log("Start OrvantSDK initialization");
    _timeSinceStartup = RealTimeSinceStartup();
    Engine::Trace::Write("startup", {{"event", "kit started"}, {"timeSinceStartup", _timeSinceStartup}});
    return _timeSinceStartup;
}

float InitObserver::InitCompleted() {
    _initTime = CurrentTime();
    Log(fmt::format("OrvantSDK initialization time {}", _initTime));
    Engine::Trace::Write("startup", {{"event", "kit initialized"}, {"initTime", _initTime}});
    // A second call measures and logs again but does not raise the event, so listeners keep the
    // figures of the first completion.
    if (!_reported) {
        _reported = true;
        OrvantInitInfo info(_timeSinceStartup, _initTime, _moduleInfos);
        _onInitDataReady.Invoke(info);
    }
    return _initTime;
}

float InitObserver::SetModuleUnitInitTime(ModuleType module, const std::string& name, float startTime,
                                          bool isUserDependent) {
    float now = CurrentTime();
    // startTime must be on the CurrentTime scale: a start of 1.5 with now at 2.0 records 0.5.
    float duration = now - startTime;
    auto& info = Info(module);
    info.Records.push_back(ModuleInfo::TimeRecord{isUserDependent, name, duration});
    Log(fmt::format("{} time in {} (+{}) {}", name, info.Name, duration, now));
    Engine::Trace::Write("startup", {{"event", "unit"},
                                     {"module", info.Name},
                                     {"name", name},
                                     {"duration", duration},
                                     {"userDependent", isUserDependent}});
    return duration;
}

float InitObserver::SetModuleInitTime(ModuleType module, float startTime) {
    float now = CurrentTime();
    float duration = now - startTime;
    auto& info = Info(module);
    info.InitTime = duration;
    Log(fmt::format("{} Initialization time: (+{}) {}", info.Name, duration, now));
    Engine::Trace::Write("startup",
                         {{"event", "module initialized"}, {"module", info.Name}, {"duration", duration}});
    return duration;
}

void InitObserver::SubscribeToInitializer(std::shared_ptr<IInitializable> service, ModuleType module,
                                          const std::string& serviceName) {
    // A service still being tracked is ignored, so a repeated call cannot replace its name or
    // reset its start time.
    if (!service || _initializers.count(service.get())) return;
    auto* key = service.get();
    auto& info = _initializers[key];
    info.Name = serviceName;
    info.Module = module;
    // Holding the service keeps its address, which is the map key, valid while the entry exists.
    info.Service = service;
    info.Subscription =
        service->OnServiceInitializationStart().Subscribe([this](IInitializable* s) { OnStart(s); });
}

void InitObserver::OnStart(IInitializable* service) {
    auto it = _initializers.find(service);
    if (it == _initializers.end()) return;
    // One field serves both phases: the start handler is dropped before the finish handler takes
    // its place, so a second start event does not reset the time.
    it->second.Subscription.Unsubscribe();
    it->second.InitStartTime = CurrentTime();
    it->second.Subscription = service->OnServiceInitialized().Subscribe(
        [this](IInitializable* s, InitializationStatus status) { OnInitialized(s, status); });
}

void InitObserver::OnInitialized(IInitializable* service, InitializationStatus status) {
    // None is no result, so the entry stays and waits; Failed and Warning end the timing just as
    // Success does.
    if (status == InitializationStatus::None) return;
    auto it = _initializers.find(service);
    if (it == _initializers.end()) return;
    // The entry is taken out before the time is recorded, so a repeated finish event finds nothing
    // and adds no second record.
    InitializerInfo info = std::move(it->second);
    _initializers.erase(it);
    info.Subscription.Unsubscribe();
    SetModuleUnitInitTime(info.Module, info.Name, info.InitStartTime, false);
}

}  // namespace OrvantSDK
