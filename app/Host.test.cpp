/*
 * Runs RunGuarded over a small table of program bodies and compares the status and the exact text
 * printed for each.
 */
#include "app/Host.h"

#include <gtest/gtest.h>

#include <sstream>
#include <stdexcept>

using Jolvo::Host::EXIT_INTERNAL_ERROR;
using Jolvo::Host::RunGuarded;

TEST(Host, AnErrorThatEscapesTheProgramIsPrintedAndGivesItsOwnStatus) {
    struct Case {
        std::function<int()> body;
        int status;
        const char* printed;
    };
    const Case cases[] = {
        {[] { return 2; }, 2, ""},
        {[]() -> int { throw std::runtime_error("out of memory"); }, EXIT_INTERNAL_ERROR,
         "jolvo: internal error: out of memory\n"},
        {[]() -> int { throw 7; }, EXIT_INTERNAL_ERROR, "jolvo: internal error of an unknown kind\n"},
    };
    for (const Case& c : cases) {
        std::ostringstream err;
        EXPECT_EQ(RunGuarded(c.body, err), c.status);
        EXPECT_EQ(err.str(), c.printed);
    }
    EXPECT_NE(EXIT_INTERNAL_ERROR, 2) << "distinct from bad input";
}
