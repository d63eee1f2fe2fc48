#pragma once
// What an obstacle did with one contact of the character, for the "contact"
// trace line: the character was knocked back, broke the obstacle, was killed,
// or passed (the obstacle let it by or did nothing this time).
#include <string_view>

enum class ContactResult { Passed, KnockedBack, Broken, Killed };

constexpr std::string_view ContactResultName(ContactResult result) {
    switch (result) {
        case ContactResult::KnockedBack:
            return "knocked back";
        case ContactResult::Broken:
            return "broken";
        case ContactResult::Killed:
            return "killed";
        case ContactResult::Passed:
            break;
    }
    return "passed";
}

// Implemented beside a contract (IObstacle, IWall, IEnemy) by a component that
// names the result of the contract's last call; the character's handler reads
// it right after the call for the contact trace line.
class IContactResult {
public:
    virtual ~IContactResult() = default;
    virtual ContactResult LastContactResult() const = 0;
};
