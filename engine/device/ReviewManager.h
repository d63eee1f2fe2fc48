#pragma once
// The store's in-app review flow. A request gives a review ticket or an error
// code; a launch with a ticket shows the store's review sheet and reports how
// it ended. Both answer on the main thread (through the action queue, on the
// next frame). On this machine no sheet shows: every request and launch is
// recorded in a journal that tests read, and the answers follow the errors set
// for the run (none by default). A ticket serves one launch; a launch while
// another is in flight is ignored.
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace Engine {

enum class ReviewErrorCode {
    NoError = 0,
    PlayStoreNotFound = 1,
    ErrorRequestingFlow = 2,
    ErrorLaunchingFlow = 3
};
const char* ReviewErrorCodeName(ReviewErrorCode code);

struct PlayReviewInfo {
    int ticket = 0;
};

class ReviewManager {
public:
    using RequestDone = std::function<void(ReviewErrorCode, std::optional<PlayReviewInfo>)>;
    using LaunchDone = std::function<void(ReviewErrorCode)>;

    ReviewManager();

    void RequestReviewFlow(RequestDone done);
    // False (and nothing happens) while another launch of this client is in flight.
    bool LaunchReviewFlow(const PlayReviewInfo& info, LaunchDone done);
    bool IsLaunching() const { return *_launching; }

    // What the store answers in this run.
    static void SetRequestError(ReviewErrorCode code);
    static void SetLaunchError(ReviewErrorCode code);
    // "RequestReviewFlow" and "LaunchReviewFlow <ticket>" lines, in order.
    static const std::vector<std::string>& Journal();
    static void Reset();

private:
    std::shared_ptr<bool> _launching;
};

}  // namespace Engine
