/*
 * Writes ad activity to the "ad" trace channel, one line per request, answer or event. AnswerOnce
 * links a request to its answer: it wraps the caller's callback so that the first result is traced
 * and passed on, and later ones are dropped.
 */
#include "kit/ads/AdTrace.h"

#include <memory>

#include "engine/core/Trace.h"

namespace OrvantSDK {

void AdTrace::Request(const char* action, AdType type, const std::string& placement) {
    // Checked first so that no fields are built when the channel is off.
    if (!Engine::Trace::Wants("ad")) return;
    Engine::Trace::Write(
        "ad", {{"event", "request"}, {"action", action}, {"type", ToString(type)}, {"placement", placement}});
}

void AdTrace::Answer(const char* action, AdType type, const std::string& placement,
                     AdActionResultType result) {
    if (!Engine::Trace::Wants("ad")) return;
    Engine::Trace::Write("ad", {{"event", "answer"},
                                {"action", action},
                                {"type", ToString(type)},
                                {"placement", placement},
                                {"result", ToString(result)}});
}

void AdTrace::AdEvent(const char* event, const IAdActionParams& params) {
    if (!Engine::Trace::Wants("ad")) return;
    Engine::Trace::Fields line = {{"event", event},
                                  {"type", ToString(params.AdType())},
                                  {"mediation", params.MediationName()},
                                  {"placement", params.Placement()},
                                  {"result", ToString(params.ActionResultType())}};
    // The message decides whether error fields appear; a code set without a message is not traced.
    if (!params.ErrorMessage().empty()) {
        line["errorCode"] = params.ErrorCode();
        line["errorMessage"] = params.ErrorMessage();
    }
    // Zero revenue, the record's default, is left out of the line.
    if (params.Revenue() > 0.0) line["revenue"] = params.Revenue();
    Engine::Trace::Write("ad", std::move(line));
}

AdActionCallback AdTrace::AnswerOnce(const char* action, AdType type, const std::string& placement,
                                     AdActionCallback callback) {
    // The flag is shared because a std::function can be copied; with a bool held by value, each
    // copy could answer once.
    auto answered = std::make_shared<bool>(false);
    // Placement and callback are captured by copy, so the answer may come after the request
    // returned. The action is only a pointer, so its text must live as long as the callback, as a
    // string literal does.
    return [=](AdActionResultType result) {
        // The flag is set before the callback runs, so a second answer made from inside it is
        // dropped too.
        if (*answered) return;
        *answered = true;
        // Traced before the callback, so this line precedes anything the callback traces.
        Answer(action, type, placement, result);
        if (callback) callback(result);
    };
}

}  // namespace OrvantSDK
