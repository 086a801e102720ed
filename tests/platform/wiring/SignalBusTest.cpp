/*
 * Checks how SignalBus delivers signals when handlers fire, subscribe or unsubscribe in the middle
 * of a delivery, and how it answers a signal type that was not declared. The fixture declares Ping
 * and Pong, handlers append to _calls, and a test compares that list with the expected order.
 */
#include "platform/wiring/SignalBus.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

using platform::SignalBus;
using platform::SignalError;
using ::testing::ElementsAre;
using ::testing::HasSubstr;

namespace bus_test {
struct Ping { int depth = 0; };
struct Pong {};
struct Undeclared {};
} // namespace bus_test

using bus_test::Ping;
using bus_test::Pong;

namespace {

class SignalBusTest : public ::testing::Test {
protected:
    SignalBusTest() {
        _bus.DeclareSignal<Ping>();
        _bus.DeclareSignal<Pong>();
    }
    SignalBus::Token Record(const std::string& name) {
        return _bus.Subscribe<Ping>([this, name](const Ping& ping) { _calls.push_back(name + std::to_string(ping.depth)); });
    }

    SignalBus _bus;
    std::vector<std::string> _calls;
};

TEST_F(SignalBusTest, HandlersRunInSubscriptionOrderAndNestedFiresFinishFirst) {
    _bus.Subscribe<Ping>([this](const Ping& ping) {
        _calls.push_back("a" + std::to_string(ping.depth));
        // Only depth 0 fires again, which ends the recursion after one level. The inner fire
        // reaches both handlers before the outer one goes on to b, hence a0, a1, b1, b0.
        if (ping.depth == 0) _bus.Fire(Ping{1});
    });
    Record("b");
    _bus.Subscribe<Pong>([this](const Pong&) { _calls.push_back("pong"); });

    _bus.Fire(Ping{0});

    EXPECT_THAT(_calls, ElementsAre("a0", "a1", "b1", "b0"));
}

TEST_F(SignalBusTest, HandlerAddedDuringFireWaitsForTheNextFire) {
    bool added = false;
    _bus.Subscribe<Ping>([&](const Ping&) {
        if (!added) Record("late");
        added = true;
    });

    _bus.Fire(Ping{0});
    EXPECT_TRUE(_calls.empty());
    _bus.Fire(Ping{1});
    EXPECT_THAT(_calls, ElementsAre("late1"));
}

TEST_F(SignalBusTest, HandlerRemovedDuringFireIsSkippedButOthersStillRun) {
    SignalBus::Token self = 0;
    SignalBus::Token victim = 0;
    // The token exists only once Subscribe has returned, so the handler captures it by reference
    // and reads it when fired.
    self = _bus.Subscribe<Ping>([&](const Ping&) {
        _calls.push_back("self");
        _bus.Unsubscribe<Ping>(self);
        _bus.Unsubscribe<Ping>(victim);
    });
    victim = Record("victim");
    Record("after");

    _bus.Fire(Ping{0});
    _bus.Fire(Ping{1});

    // The victim is dropped before its turn in the very fire that removes it, and the second fire
    // reaches only the last handler.
    EXPECT_THAT(_calls, ElementsAre("self", "after0", "after1"));
    EXPECT_EQ(_bus.SubscriberCount<Ping>(), 1);
}

TEST_F(SignalBusTest, UndeclaredSignalIsAnErrorNamingTheType) {
    const std::vector<std::function<void()>> misuses = {
        [&] { _bus.Fire(bus_test::Undeclared{}); },
        [&] { _bus.Subscribe<bus_test::Undeclared>([](const bus_test::Undeclared&) {}); },
        [&] { _bus.Unsubscribe<bus_test::Undeclared>(1); },
    };
    for (const auto& misuse : misuses) {
        try {
            misuse();
            ADD_FAILURE() << "no error";
        } catch (const SignalError& error) {
            EXPECT_THAT(error.what(), HasSubstr("undeclared signal bus_test::Undeclared"));
        }
    }
}

} // namespace
