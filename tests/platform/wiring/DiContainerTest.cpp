/*
 * Checks how the container creates, shares and starts objects, and how it words its errors. Small
 * helper types resolve their collaborators in Construct, which the container calls after making
 * the object, and Initialize runs later, during Start. A shared Journal records both steps, so
 * tests can compare the exact order. Child containers, which look upward to their parent, and
 * settings read from files in a temporary content folder are covered as well.
 */
#include "platform/base/Content.h"
#include "platform/wiring/DiContainer.h"
#include "platform/wiring/SignalBus.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <unistd.h>
#include <vector>

using platform::BindingError;
using platform::DiContainer;
using ::testing::ElementsAre;
using ::testing::HasSubstr;

namespace di_test {

// Records what the container made and started, in order.
struct Journal {
    std::vector<std::string> lines;
};

// Each N is a separate type and so a separate binding, which lets one test bind several services
// and tell them apart in the journal.
template <int N>
struct Service {
    // Needs a Journal binding in the container or in a parent of it; the fixture adds one in its
    // constructor. The line is written here, not in a C++ constructor, because the collaborator is
    // only available now.
    void Construct(DiContainer& container) {
        journal = container.Resolve<Journal>();
        journal->lines.push_back("make " + std::to_string(N));
    }
    void Initialize() { journal->lines.push_back("init " + std::to_string(N)); }
    std::shared_ptr<Journal> journal;
};

// Carries no data; the tests only care whether it is bound and whether two requests give the same
// pointer.
struct Metrics {};

struct NeedsMetrics {
    void Construct(DiContainer& container) { metrics = container.Resolve<Metrics>(); }
    // Does nothing, but gives the type the startup step it needs to be bound with
    // BindSingleStartup.
    void Initialize() {}
    std::shared_ptr<Metrics> metrics;
};

struct IGreeter {
    virtual ~IGreeter() = default;
    virtual std::string Greet() const = 0;
};
struct IFarewell {
    virtual ~IFarewell() = default;
};
// IGreeter is deliberately not the first base, so on common platforms its pointer differs from the
// Greeter pointer. Handing out an unadjusted address for the interface would break the calls made
// through it.
struct Greeter : IFarewell, IGreeter {
    std::string Greet() const override { return "hello"; }
};

// No default constructor: made by a factory, then constructed as usual.
struct Endpoint {
    explicit Endpoint(std::string address) : address(std::move(address)) {}
    void Construct(DiContainer& container) { metrics = container.Resolve<Metrics>(); }
    std::string address;
    std::shared_ptr<Metrics> metrics;
};

struct CycleB;
// Resolving the other type while being constructed is enough to close the loop, so neither half
// stores the result.
struct CycleA {
    void Construct(DiContainer& container) { container.Resolve<CycleB>(); }
};
struct CycleB {
    void Construct(DiContainer& container) { container.Resolve<CycleA>(); }
};

struct EnvironmentSettings {
    std::string ApiUrl;
};

} // namespace di_test

using namespace di_test;

namespace {

// Turns a BindingError into its message. Other exception types pass through and fail the test, so
// a returned text also proves that the container reported the problem in its own type.
std::string ErrorOf(const std::function<void()>& action) {
    try {
        action();
    } catch (const BindingError& error) {
        return error.what();
    }
    return "no error";
}

class DiContainerTest : public ::testing::Test {
protected:
    // Binds the very object the fixture holds, so whatever services write is visible to the test
    // through _journal. The member is initialised before this body runs.
    DiContainerTest() { _container.BindInstance(_journal); }

    std::shared_ptr<Journal> _journal = std::make_shared<Journal>();
    DiContainer _container;
};

// All eager objects are made first, in binding order, and only then do the startup steps run, so
// Initialize can count on the other eager objects being there. Service 3 is lazy and never
// appears, service 2 is made but has no startup step, and the second Start adds no lines.
TEST_F(DiContainerTest, StartMakesEagerObjectsThenRunsStartupStepsInBindingOrderOnce) {
    _container.BindSingleStartup<Service<1>>();
    _container.BindSingle<Service<2>>().NonLazy();
    _container.BindSingle<Service<3>>();
    _container.BindSingle<Service<4>>().WithStartup();

    _container.Start();
    _container.Start();

    EXPECT_THAT(_journal->lines, ElementsAre("make 1", "make 2", "make 4", "init 1", "init 4"));
    // Once the container has started, asking for another eager object is refused.
    EXPECT_THROW(_container.BindSingle<Service<5>>().NonLazy(), BindingError);
}

TEST_F(DiContainerTest, SingleIsMadeOnFirstResolveOnlyAndOnce) {
    _container.BindSingle<Service<1>>();
    _container.Start();
    // Start makes nothing here, because a plain single waits for its first request.
    EXPECT_TRUE(_journal->lines.empty());

    auto first = _container.Resolve<Service<1>>();
    auto second = _container.Resolve<Service<1>>();

    EXPECT_EQ(first, second);
    EXPECT_EQ(first->journal, _journal);
    EXPECT_THAT(_journal->lines, ElementsAre("make 1"));
}

TEST_F(DiContainerTest, TransientGivesEachRequestItsOwnObject) {
    _container.BindTransient<Service<1>>();

    auto first = _container.Resolve<Service<1>>();
    auto second = _container.Resolve<Service<1>>();

    EXPECT_NE(first, second);
    EXPECT_THAT(_journal->lines, ElementsAre("make 1", "make 1"));
    // An eager transient is rejected: an object made in advance would belong to no request.
    EXPECT_THROW(_container.BindTransient<Service<2>>().NonLazy(), BindingError);
}

// The interfaces are extra names for one object. The pointers are compared after a static_cast
// because each base can sit at its own address inside Greeter.
TEST_F(DiContainerTest, InterfacesHandOutTheSameSingle) {
    _container.BindSingle<Greeter>().As<IGreeter>().As<IFarewell>();

    auto greeter = _container.Resolve<Greeter>();
    EXPECT_EQ(_container.Resolve<IGreeter>().get(), static_cast<IGreeter*>(greeter.get()));
    EXPECT_EQ(_container.Resolve<IFarewell>().get(), static_cast<IFarewell*>(greeter.get()));
    EXPECT_EQ(_container.Resolve<IGreeter>()->Greet(), "hello");
}

// Only the interface is registered, so the concrete type counts as unbound. TryResolve answers
// that with null, whereas Resolve would throw.
TEST_F(DiContainerTest, InterfaceOnlyBindingHidesTheImplementation) {
    _container.BindSingleAs<IGreeter, Greeter>();

    EXPECT_EQ(_container.Resolve<IGreeter>()->Greet(), "hello");
    EXPECT_FALSE(_container.HasBinding<Greeter>());
    EXPECT_EQ(_container.TryResolve<Greeter>(), nullptr);
}

// A factory replaces only the creation step. Construct still runs on what it returns, so the
// endpoint receives the same Metrics single as everyone else.
TEST_F(DiContainerTest, FactoryMadeObjectStillReceivesCollaborators) {
    _container.BindSingle<Metrics>();
    _container.BindSingle<Endpoint>().FromFactory(
        [](DiContainer&) { return std::make_shared<Endpoint>("http://loopback/"); });

    auto endpoint = _container.Resolve<Endpoint>();

    EXPECT_EQ(endpoint->address, "http://loopback/");
    EXPECT_EQ(endpoint->metrics, _container.Resolve<Metrics>());
}

// The requester is named only if there is one: a direct Resolve gives the short message, while a
// failure inside NeedsMetrics during Start adds who asked.
TEST_F(DiContainerTest, MissingBindingNamesTheTypeAndWhoAskedForIt) {
    EXPECT_EQ(_container.TryResolve<Metrics>(), nullptr);
    EXPECT_FALSE(_container.HasBinding<Metrics>());
    EXPECT_EQ(ErrorOf([&] { _container.Resolve<Metrics>(); }), "No binding for di_test::Metrics");

    _container.BindSingleStartup<NeedsMetrics>();
    EXPECT_THAT(ErrorOf([&] { _container.Start(); }),
                HasSubstr("No binding for di_test::Metrics (asked for by di_test::NeedsMetrics)"));
}

TEST_F(DiContainerTest, CircularConstructionIsReportedWithItsPath) {
    _container.BindSingle<CycleA>();
    _container.BindSingle<CycleB>();

    EXPECT_EQ(ErrorOf([&] { _container.Resolve<CycleA>(); }),
              "Circular dependency: di_test::CycleA -> di_test::CycleB -> di_test::CycleA");
    // The failed attempt leaves nothing half-made behind.
    EXPECT_EQ(ErrorOf([&] { _container.Resolve<CycleB>(); }),
              "Circular dependency: di_test::CycleB -> di_test::CycleA -> di_test::CycleB");
}

// The second binding is refused even though it asks for a different lifetime, and the message
// names the type.
TEST_F(DiContainerTest, BindingTheSameTypeTwiceInOneContainerIsAnError) {
    _container.BindSingle<Metrics>();
    EXPECT_THAT(ErrorOf([&] { _container.BindTransient<Metrics>(); }), HasSubstr("di_test::Metrics"));
}

// Service 1 comes from the parent, so both containers share one object. The child's own binding of
// service 2 wins inside the child and leaves the parent's untouched.
TEST_F(DiContainerTest, ChildFallsBackToParentAndShadowsIt) {
    _container.BindSingle<Service<1>>();
    _container.BindSingle<Service<2>>();
    auto child = _container.CreateChild();
    child->BindSingle<Service<2>>();

    EXPECT_EQ(child->Resolve<Service<1>>(), _container.Resolve<Service<1>>());
    EXPECT_NE(child->Resolve<Service<2>>(), _container.Resolve<Service<2>>());
    EXPECT_TRUE(child->HasBinding<Journal>());
}

// The child has Metrics, but NeedsMetrics belongs to the parent and is built from the parent's
// bindings alone. Otherwise a shared single would hold an object of whichever child happened to
// ask first.
TEST_F(DiContainerTest, ParentObjectsTakeCollaboratorsFromTheirOwnContainer) {
    _container.BindSingle<NeedsMetrics>();
    auto child = _container.CreateChild();
    child->BindSingle<Metrics>();

    EXPECT_THAT(ErrorOf([&] { child->Resolve<NeedsMetrics>(); }), HasSubstr("No binding for di_test::Metrics"));
}

TEST_F(DiContainerTest, EachSceneContainerHasItsOwnSignalBus) {
    auto loading = _container.CreateChild();
    auto main = _container.CreateChild();
    auto loadingBus = loading->BindSignalBus();
    auto mainBus = main->BindSignalBus();

    EXPECT_EQ(loading->Resolve<platform::SignalBus>(), loadingBus);
    EXPECT_EQ(main->Resolve<platform::SignalBus>(), mainBus);
    EXPECT_NE(loadingBus, mainBus);
    // Lookups go from child to parent and not the other way, so a bus bound in a child stays
    // unknown to the parent.
    EXPECT_FALSE(_container.HasBinding<platform::SignalBus>());
}

class SettingsTest : public ::testing::Test {
protected:
    SettingsTest() {
        // The process id and the test name keep the folders apart when tests run in parallel.
        _root = std::filesystem::temp_directory_path() /
                ("settings_test_" + std::to_string(::getpid()) + "_" +
                 ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::create_directories(_root / "settings");
        platform::Content::SetRoot(_root);
    }
    ~SettingsTest() override {
        // The content root is global, so it is reset before the folder it points to disappears.
        platform::Content::SetRoot({});
        std::filesystem::remove_all(_root);
    }
    void Write(const std::string& name, const std::string& text) {
        // The stream is a temporary that closes at the end of this statement, so the text is on
        // disk before the container reads it.
        std::ofstream(_root / "settings" / (name + ".json")) << text;
    }
    void BindEnvironment() {
        _container.BindSettings<EnvironmentSettings>("ProductionSettings", [this](const std::string& text) {
            // Counts how often the text is parsed, which shows both that binding alone reads
            // nothing and that the result is kept.
            ++_parses;
            return EnvironmentSettings{nlohmann::json::parse(text).at("ApiUrl").get<std::string>()};
        });
    }

    std::filesystem::path _root;
    DiContainer _container;
    int _parses = 0;
};

TEST_F(SettingsTest, SettingsAreReadFromTheResourceOnFirstRequestOnly) {
    Write("ProductionSettings", R"({"ApiUrl": "http://127.0.0.1:8080/"})");
    BindEnvironment();
    EXPECT_EQ(_parses, 0);

    auto settings = _container.Resolve<EnvironmentSettings>();

    EXPECT_EQ(settings->ApiUrl, "http://127.0.0.1:8080/");
    EXPECT_EQ(_container.Resolve<EnvironmentSettings>(), settings);
    EXPECT_EQ(_parses, 1);
}

TEST_F(SettingsTest, UnusableResourceFailsStartNamingIt) {
    struct Case {
        // No value means that the file is not written at all, which is a different failure from a
        // file with bad content.
        std::optional<std::string> text;
        std::string fragment;
    };
    const Case cases[] = {
        {std::nullopt, "Missing settings resource \"ProductionSettings\""},
        {R"({"Environment": 1})", "Settings resource \"ProductionSettings\" could not be read"},
        {"not json", "Settings resource \"ProductionSettings\" could not be read"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.fragment);
        // Clears the file left by the previous case; removing one that does not exist is not an
        // error.
        std::filesystem::remove(_root / "settings" / "ProductionSettings.json");
        if (c.text) Write("ProductionSettings", *c.text);
        DiContainer container;
        container.BindSettings<EnvironmentSettings>("ProductionSettings", [](const std::string& text) {
            // Throws for both bad texts: parse rejects "not json", and at() rejects an object
            // without ApiUrl. The container has to turn these into a BindingError naming the
            // resource, since ErrorOf catches nothing else.
            return EnvironmentSettings{nlohmann::json::parse(text).at("ApiUrl").get<std::string>()};
        }).NonLazy();
        EXPECT_THAT(ErrorOf([&] { container.Start(); }), HasSubstr(c.fragment));
    }
}

} // namespace
