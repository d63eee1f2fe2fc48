/*
 * Answers review requests and launches from error codes set beforehand, posting each callback to
 * the main-thread queue. A successful request issues a numbered ticket, and a launch uses it up.
 * The answer is fixed when the call is made, so changing the error codes later doesn't alter a
 * queued one. The store is shared by all managers and has no lock.
 */
#include "engine/device/ReviewManager.h"

#include <set>

#include "engine/core/MainThreadQueue.h"

namespace Engine {
namespace {

struct Store {
    ReviewErrorCode requestError = ReviewErrorCode::NoError;
    ReviewErrorCode launchError = ReviewErrorCode::NoError;
    int nextTicket = 1;
    std::set<int> issued;  // tickets not used yet
    std::vector<std::string> journal;
};

Store& S() {
    static Store s;
    return s;
}

}  // namespace

const char* ReviewErrorCodeName(ReviewErrorCode code) {
    switch (code) {
        case ReviewErrorCode::NoError:
            return "NoError";
        case ReviewErrorCode::PlayStoreNotFound:
            return "PlayStoreNotFound";
        case ReviewErrorCode::ErrorRequestingFlow:
            return "ErrorRequestingFlow";
        case ReviewErrorCode::ErrorLaunchingFlow:
            return "ErrorLaunchingFlow";
    }
    return "";
}

// The flag is shared so that a queued launch can still clear it after the manager is gone.
ReviewManager::ReviewManager() : _launching(std::make_shared<bool>(false)) {}

void ReviewManager::RequestReviewFlow(RequestDone done) {
    S().journal.emplace_back("RequestReviewFlow");
    const ReviewErrorCode error = S().requestError;
    std::optional<PlayReviewInfo> info;
    if (error == ReviewErrorCode::NoError) {
        // Failed requests use up no number.
        info = PlayReviewInfo{S().nextTicket++};
        S().issued.insert(info->ticket);
    }
    MainThreadQueue::Post([done = std::move(done), error, info] {
        if (done) done(error, info);
    });
}

bool ReviewManager::LaunchReviewFlow(const PlayReviewInfo& info, LaunchDone done) {
    if (*_launching) return false;
    S().journal.push_back("LaunchReviewFlow " + std::to_string(info.ticket));
    ReviewErrorCode error = S().launchError;
    // The ticket is erased even when a launch error is set, and that error wins over
    // ErrorLaunchingFlow.
    if (S().issued.erase(info.ticket) == 0 && error == ReviewErrorCode::NoError)
        error = ReviewErrorCode::ErrorLaunchingFlow;  // a ticket the store did not issue, or used
    *_launching = true;
    MainThreadQueue::Post([launching = _launching, done = std::move(done), error] {
        *launching = false;
        // The flag is already cleared here, so the callback may launch again.
        if (done) done(error);
    });
    return true;
}

void ReviewManager::SetRequestError(ReviewErrorCode code) {
    S().requestError = code;
}
void ReviewManager::SetLaunchError(ReviewErrorCode code) {
    S().launchError = code;
}
const std::vector<std::string>& ReviewManager::Journal() {
    return S().journal;
}
// Numbering restarts at 1, so a ticket kept from before can equal a new one. Queued callbacks
// still run.
void ReviewManager::Reset() {
    S() = Store{};
}

}  // namespace Engine
