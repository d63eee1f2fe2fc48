/*
 * Records the events of a HealthSystem as strings in one shared log, so that both the values and
 * the order of different events can be compared at once. A table covers single operations;
 * separate tests cover the silent setters and a handler that changes the value again.
 */
#include "core/util/HealthSystem.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {
// Writes all three events to one log. The handlers capture this, so a Listener must stay where it
// was built.
struct Listener {
    std::vector<std::string> log;
    Engine::Subscriptions subs;
    explicit Listener(HealthSystem& h) {
        subs += h.OnHealthChanged.Subscribe([this](HealthSystem&, const HealthSystem::OnHealthEventArgs& e) {
            log.push_back("changed " + Str(e.Health));
        });
        subs += h.OnFullHealth.Subscribe([this](HealthSystem&, const HealthSystem::OnHealthEventArgs& e) {
            log.push_back("full " + Str(e.Health));
        });
        subs += h.OnDead.Subscribe(
            [this](HealthSystem&, const HealthSystem::EmptyEventArgs&) { log.push_back("dead"); });
    }
    // Keeps one decimal as a whole number, so 9.5 becomes "95" and -2 becomes "-20", without the
    // trailing digits of std::to_string on a float.
    static std::string Str(float v) { return std::to_string(int(v * 10)); }
};
using Log = std::vector<std::string>;
}  // namespace

TEST(HealthSystem, EventOrderPerOperation) {
    struct Case {
        const char* name;
        float start;
        void (*op)(HealthSystem&);
        float expected;
        Log events;
    };
    const Case cases[] = {
        {"damage below minimum stops at it, no OnDead",
         3,
         [](HealthSystem& h) { h.Damage(50); },
         -2,
         {"changed -20"}},
        {"heal at maximum by zero is full again",
         10,
         [](HealthSystem& h) { h.Heal(0); },
         10,
         {"full 100", "changed 100"}},
        {"heal to just below maximum", 5, [](HealthSystem& h) { h.Heal(4.5f); }, 9.5f, {"changed 95"}},
        {"heal past maximum clamps", 5, [](HealthSystem& h) { h.Heal(20); }, 10, {"full 100", "changed 100"}},
        {"full damage: changed then dead",
         4,
         [](HealthSystem& h) { h.OnFullDamage(); },
         -2,
         {"changed -20", "dead"}},
        {"critical damage keeps value", 10, [](HealthSystem& h) { h.OnCriticalDamage(); }, 10, {"dead"}},
        {"negative damage raises", 1, [](HealthSystem& h) { h.Damage(-2); }, 3, {"changed 30"}},
        {"negative heal lowers below minimum", -1, [](HealthSystem& h) { h.Heal(-5); }, -6, {"changed -60"}},
    };
    for (const auto& c : cases) {
        // A new object for each case, with maximum 10 and minimum -2, so no value carries over.
        HealthSystem h(10, -2, c.start);
        Listener l(h);
        c.op(h);
        EXPECT_FLOAT_EQ(h.GetHealth(), c.expected) << c.name;
        EXPECT_EQ(l.log, c.events) << c.name;
    }
}

TEST(HealthSystem, MaximumAndPercentChangeNothingElse) {
    HealthSystem h(80, 0, 60);
    Listener l(h);
    // Lowering the maximum from 80 to 50 leaves 60 above it.
    h.SeetMax(50);
    EXPECT_FLOAT_EQ(h.GetHealth(), 60);  // not clamped until the next Heal
    // 50 x 0.5 gives 25, and 25 / 50 reads back as 0.5.
    h.OnHealthUpdate(0.5f);
    EXPECT_FLOAT_EQ(h.GetHealth(), 25);
    EXPECT_FLOAT_EQ(h.GetHealthPercent(), 0.5f);
    EXPECT_TRUE(l.log.empty());
    HealthSystem zero(0, 0, 0);
    EXPECT_FLOAT_EQ(zero.GetHealthPercent(), 0.0f);
}

TEST(HealthSystem, ListenerChangingValueNests) {
    HealthSystem h(10, 0, 5);
    std::vector<float> seen;
    auto s = h.OnHealthChanged.Subscribe([&](HealthSystem& self, const HealthSystem::OnHealthEventArgs& e) {
        seen.push_back(e.Health);
        // The condition ends the recursion: 5 drops to 4, the handler lowers that to 3, and the
        // nested event with 3 does nothing more.
        if (e.Health > 3) self.Damage(1);
    });
    h.Damage(1);
    EXPECT_EQ(seen, (std::vector<float>{4, 3}));
}
