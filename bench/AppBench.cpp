// The whole app: start-up to Intro, and the main scene's frame with a long routine playing, with
// and without the text display the app attaches.
#include "app/App.h"
#include "app/AppConsole.h"
#include "app/AppOptions.h"
#include "loopback/Server.h"
#include "platform/base/Content.h"
#include "platform/base/JsonNode.h"
#include "platform/base/Log.h"
#include "platform/console/ScriptRunner.h"
#include "platform/console/TextDisplay.h"
#include "platform/runtime/Engine.h"
#include "platform/runtime/SceneManager.h"
#include "platform/runtime/GameObject.h"
#include "shell/screens/MainScene.h"
#include "shell/screens/ProjectContext.h"
#include "shell/screens/ScreenBase.h"
#include "support/ProcessState.h"
#include "support/TempDataDir.h"

#include <benchmark/benchmark.h>
#include <nlohmann/json.hpp>

#include <fcntl.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

namespace {

// The demo routine with its poses repeated to 200, so the clips stay those the demo serves.
std::string LongDemoRoutine() {
    auto answer = nlohmann::ordered_json::parse(platform::Content::ReadText("demo/answers/routine.json").value_or("{}"));
    auto& poses = answer["routine"]["poses"];
    const auto demo = poses;
    poses = nlohmann::ordered_json::array();
    for (int i = 0; i < 200; ++i) poses.push_back(demo[static_cast<size_t>(i) % demo.size()]);
    return answer.dump();
}

// The demo app in-process on a fresh data folder, driven by display commands.
class DemoApp {
public:
    DemoApp() {
        ResetProcessState();
        _app = std::make_unique<App>(AppOptions::Parse({"--demo"}));
        _app->Start();
        _console = std::make_unique<AppConsole>(_out);
        _console->RunTyped();
    }
    ~DemoApp() {
        _console.reset();
        platform::SceneManager::Reset();
        ProjectContext::Reset();
        _app.reset();
        ResetProcessState();
    }
    bool Run(const std::string& line) {
        platform::ScriptRunner* runner = _console->Runner();
        runner->Add(line);
        const bool ok = platform::Engine::RunUntil([runner] { return runner->IsIdle(); }, 60 * 60 * 5,
                                                   platform::Engine::DefaultStep, std::chrono::seconds(60)) &&
                        runner->LastResult().Ok;
        if (!ok) std::fprintf(stderr, "%s: %s\n", line.c_str(), runner->LastResult().Message.c_str());
        return ok;
    }
    // The 200-pose routine on the player, past the first routine's review prompt and into its poses.
    bool StartLongRoutine() {
        loopback::Answer routine;
        routine.Body = LongDemoRoutine();
        _app->DemoServer()->Route("POST", "/api/routines/get_new", routine);
        if (!(Run("expect Intro 15") && Run("expect Signup 30") && Run("go Routine RoutineOverview") &&
              Run("expect Routine/Start 60") && Run("tap Routine/Start") && Run("expect ReviewOptions/Yes 30") &&
              Run("tap ReviewOptions/Yes")))
            return false;
        _out.str("");
        platform::Engine::RunFrames(60 * 20);
        return _out.str().find("[voice] ") != std::string::npos;
    }
    App& app() { return *_app; }
    AppConsole& console() { return *_console; }
    void ClearOutput() { _out.str(""); }
    std::string Output() const { return _out.str(); }

private:
    TempDataDir _data;
    std::ostringstream _out;
    std::unique_ptr<App> _app;
    std::unique_ptr<AppConsole> _console;
};

bool IntroShown() {
    auto* canvas = platform::GameObject::Find(MainScene::CanvasName);
    auto* intro = canvas ? canvas->FindChild("Intro") : nullptr;
    auto* screen = intro ? intro->GetComponent<ScreenBase>() : nullptr;
    return screen && screen->IsShown() && screen->IsActive;
}

// From the app's start to Intro on screen, the loading screen's logos played in fixed steps.
void BM_StartupToIntro(benchmark::State& state) {
    platform::LogCapture quiet;
    for (auto _ : state) {
        auto* app = new DemoApp;
        const bool reached = platform::Engine::RunUntil(IntroShown, 60 * 20);
        state.PauseTiming();
        delete app;
        if (!reached) {
            state.SkipWithError("Intro never showed");
            break;
        }
        state.ResumeTiming();
    }
}
BENCHMARK(BM_StartupToIntro)->Unit(benchmark::kMillisecond);

// One run of a program, in wall time: to the first line of its output equal to `line` (when
// given), and to its end. Both are -1 when it could not run or failed.
struct ProcessTimes {
    double ToLine = -1;
    double ToEnd = -1;
    double Processor = -1; // user and system time of the whole run, every thread's
    double PeakKilobytes = -1; // the resident peak of the run
};
ProcessTimes RunProcess(const std::vector<std::string>& arguments, const std::string& home,
                        const std::string& line = {}, const std::string& contentFolder = {}) {
    std::vector<std::string> environment;
    for (char** entry = environ; *entry; ++entry) {
        const std::string variable = *entry;
        if (variable.rfind("HOME=", 0) != 0 && (contentFolder.empty() || variable.rfind("APP_CONTENT_DIR=", 0) != 0))
            environment.push_back(variable);
    }
    environment.push_back("HOME=" + home);
    if (!contentFolder.empty()) environment.push_back("APP_CONTENT_DIR=" + contentFolder);
    std::vector<char*> argv, envp;
    for (const auto& argument : arguments) argv.push_back(const_cast<char*>(argument.c_str()));
    for (const auto& entry : environment) envp.push_back(const_cast<char*>(entry.c_str()));
    argv.push_back(nullptr);
    envp.push_back(nullptr);
    int output[2] = {-1, -1};
    if (!line.empty() && pipe(output) != 0) return {};
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    if (line.empty()) {
        posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
    } else {
        posix_spawn_file_actions_adddup2(&actions, output[1], 1);
        posix_spawn_file_actions_addclose(&actions, output[0]);
        posix_spawn_file_actions_addclose(&actions, output[1]);
    }
    posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
    const auto start = std::chrono::steady_clock::now();
    auto millis = [&] { return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count(); };
    pid_t child = 0;
    const int spawned = posix_spawn(&child, argv[0], &actions, nullptr, argv.data(), envp.data());
    posix_spawn_file_actions_destroy(&actions);
    ProcessTimes times;
    if (!line.empty()) {
        close(output[1]);
        // Read to the end, so the program never waits on a full pipe; the first match is timed.
        std::string pending;
        char buffer[65536];
        for (ssize_t got; spawned == 0 && (got = read(output[0], buffer, sizeof buffer)) != 0;) {
            if (got < 0) {
                if (errno == EINTR) continue;
                break;
            }
            if (times.ToLine >= 0) continue;
            pending.append(buffer, static_cast<size_t>(got));
            for (size_t end; (end = pending.find('\n')) != std::string::npos; pending.erase(0, end + 1))
                if (times.ToLine < 0 && pending.compare(0, end, line) == 0 && end == line.size()) times.ToLine = millis();
        }
        close(output[0]);
    }
    if (spawned != 0) return {};
    int status = 0;
    rusage usage{};
    if (wait4(child, &status, 0, &usage) != child || !WIFEXITED(status) || WEXITSTATUS(status) != 0) return {};
    times.ToEnd = millis();
    auto toMillis = [](const timeval& time) { return static_cast<double>(time.tv_sec) * 1e3 + static_cast<double>(time.tv_usec) / 1e3; };
    times.Processor = toMillis(usage.ru_utime) + toMillis(usage.ru_stime);
    times.PeakKilobytes = static_cast<double>(usage.ru_maxrss);
    if (line.empty()) times.ToLine = times.ToEnd;
    return times;
}

// The executable the whole-process runs measure: the one built beside the benchmarks, unless
// APP_BENCH_APP names another (an earlier build, measured side by side with this one).
std::string AppExecutable() {
    const char* other = std::getenv("APP_BENCH_APP");
    return other && *other ? other : APP_EXECUTABLE;
}

double Median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

// The medians of two series measured in the same run as counters, and the first over the second.
void CountRatio(benchmark::State& state, const char* over, const std::vector<double>& measured, const char* under,
                const std::vector<double>& against) {
    state.counters[over] = Median(measured);
    state.counters[under] = Median(against);
    state.counters["ratio"] = Median(measured) / Median(against);
}

// The whole process: `stretchcoach --demo --script FILE --fast` with a script that waits for Intro and
// quits, on a data folder that a first run already made (a returning start), against the floor of
// starting any process (/bin/true) measured in the same run. The start-up is timed to the first frame
// the display shows Intro in; the whole run, to the process's end after the script quits.
void BM_WholeProcessStartupToIntro(benchmark::State& state) {
    TempDataDir home;
    const std::string script = home.File("intro.txt").string();
    std::ofstream(script) << "expect Intro 15\nquit\n";
    const std::vector<std::string> app = {AppExecutable(), "--demo", "--script", script, "--fast"};
    const std::string folder = home.Path().string();
    const std::string introShown = "== Intro ==";
    if (RunProcess(app, folder, introShown).ToLine < 0) {
        state.SkipWithError("the app did not reach Intro");
        return;
    }
    std::vector<double> introMillis, runMillis, floorMillis;
    for (auto _ : state) {
        const ProcessTimes run = RunProcess(app, folder, introShown);
        const double floor = RunProcess({"/bin/true"}, folder).ToEnd;
        if (run.ToLine < 0 || run.ToEnd < 0 || floor < 0) {
            state.SkipWithError("a run failed");
            return;
        }
        introMillis.push_back(run.ToLine);
        runMillis.push_back(run.ToEnd);
        floorMillis.push_back(floor);
        state.SetIterationTime(run.ToLine / 1000);
    }
    state.counters["run_ms"] = Median(runMillis);
    CountRatio(state, "intro_ms", introMillis, "floor_ms", floorMillis);
}
BENCHMARK(BM_WholeProcessStartupToIntro)->UseManualTime()->Iterations(40)->Unit(benchmark::kMillisecond);

// The least a start-up can take before its first request: a process that only loads libcurl and
// sets it up, as the HTTP client does, against /bin/true in the same run.
void BM_WholeProcessLibcurlLoadFloor(benchmark::State& state) {
    TempDataDir home;
    const std::string folder = home.Path().string();
    std::vector<double> loadMillis, floorMillis;
    for (auto _ : state) {
        const double load = RunProcess({LIBCURL_LOAD_FLOOR}, folder).ToEnd;
        const double floor = RunProcess({"/bin/true"}, folder).ToEnd;
        if (load < 0 || floor < 0) {
            state.SkipWithError("a run failed");
            return;
        }
        loadMillis.push_back(load);
        floorMillis.push_back(floor);
        state.SetIterationTime(load / 1000);
    }
    CountRatio(state, "libcurl_ms", loadMillis, "floor_ms", floorMillis);
}
BENCHMARK(BM_WholeProcessLibcurlLoadFloor)->UseManualTime()->Iterations(40)->Unit(benchmark::kMillisecond);

// A new user's first start to Intro, on a data folder that does not exist yet (the stores are made),
// against a returning start on the folder a first start made, interleaved in the same run.
void BM_WholeProcessFirstStartToIntro(benchmark::State& state) {
    TempDataDir home;
    const std::string script = home.File("intro.txt").string();
    std::ofstream(script) << "expect Intro 15\nquit\n";
    const std::vector<std::string> app = {AppExecutable(), "--demo", "--script", script, "--fast"};
    const std::string firstHome = home.File("first").string(), returningHome = home.File("returning").string();
    const std::string introShown = "== Intro ==";
    if (RunProcess(app, returningHome, introShown).ToLine < 0) {
        state.SkipWithError("the app did not reach Intro");
        return;
    }
    std::vector<double> firstMillis, returningMillis;
    for (auto _ : state) {
        std::filesystem::remove_all(firstHome);
        const double first = RunProcess(app, firstHome, introShown).ToLine;
        const double returning = RunProcess(app, returningHome, introShown).ToLine;
        if (first < 0 || returning < 0) {
            state.SkipWithError("a run failed");
            return;
        }
        firstMillis.push_back(first);
        returningMillis.push_back(returning);
        state.SetIterationTime(first / 1000);
    }
    CountRatio(state, "first_ms", firstMillis, "returning_ms", returningMillis);
}
BENCHMARK(BM_WholeProcessFirstStartToIntro)->UseManualTime()->Iterations(40)->Unit(benchmark::kMillisecond);

// A new user's whole road (new-user.txt: sign-up, onboarding, two routines played) on a fresh data
// folder each run, in wall time against the processor time the run took: what the run spends
// waiting on nothing.
void BM_WholeProcessNewUserRoad(benchmark::State& state) {
    TempDataDir home;
    // The fixed answers, whose figures the script asserts.
    const std::vector<std::string> app = {AppExecutable(), "--demo-fixed", "--script", APP_SCRIPTS_DIR "/new-user.txt",
                                          "--fast"};
    const std::string folder = home.File("home").string();
    std::vector<double> wallMillis, processorMillis;
    for (auto _ : state) {
        std::filesystem::remove_all(folder);
        const ProcessTimes run = RunProcess(app, folder);
        if (run.ToEnd < 0) {
            state.SkipWithError("the road failed");
            return;
        }
        wallMillis.push_back(run.ToEnd);
        processorMillis.push_back(run.Processor);
        state.SetIterationTime(run.ToEnd / 1000);
    }
    CountRatio(state, "wall_ms", wallMillis, "processor_ms", processorMillis);
}
BENCHMARK(BM_WholeProcessNewUserRoad)->UseManualTime()->Iterations(5)->Unit(benchmark::kMillisecond);

// The whole process's resident peak (every thread's, the libraries' pages included) with the
// 200-pose routine played for an hour of game time, against the peak of a start to Intro, in the
// same run: the app on a copy of the shipped content whose demo routine is the long one, answered
// by the fixed answers (the script plays it without signing in).
void BM_WholeProcessResidentPeak(benchmark::State& state) {
    TempDataDir home;
    const auto content = home.File("content");
    std::filesystem::copy(platform::Content::Root(), content, std::filesystem::copy_options::recursive);
    std::ofstream(content / "demo" / "answers" / "routine.json", std::ios::trunc) << LongDemoRoutine();
    const std::string introScript = home.File("intro.txt").string(), hourScript = home.File("hour.txt").string();
    std::ofstream(introScript) << "expect Intro 15\nquit\n";
    std::ofstream(hourScript) << "expect Intro 15\nexpect Signup 30\ngo Routine RoutineOverview\n"
                                 "expect Routine/Start 60\ntap Routine/Start\nexpect ReviewOptions/Yes 30\n"
                                 "tap ReviewOptions/Yes\nwait 3600\nquit\n";
    auto run = [&](const std::string& script, const std::string& folder) {
        std::filesystem::remove_all(folder);
        return RunProcess({AppExecutable(), "--demo-fixed", "--script", script, "--fast"}, folder, {}, content.string());
    };
    std::vector<double> introPeaks, hourPeaks;
    for (auto _ : state) {
        const ProcessTimes intro = run(introScript, home.File("intro-home").string());
        const ProcessTimes hour = run(hourScript, home.File("hour-home").string());
        if (intro.ToEnd < 0 || hour.ToEnd < 0) {
            state.SkipWithError("a run failed");
            return;
        }
        introPeaks.push_back(intro.PeakKilobytes);
        hourPeaks.push_back(hour.PeakKilobytes);
        state.SetIterationTime(hour.ToEnd / 1000);
    }
    CountRatio(state, "hour_peak_kb", hourPeaks, "intro_peak_kb", introPeaks);
}
BENCHMARK(BM_WholeProcessResidentPeak)->UseManualTime()->Iterations(3)->Unit(benchmark::kMillisecond);

// One engine frame of the main scene with the 200-pose routine playing: median and p99 of the
// frames measured one by one (processor time of the main thread).
void BM_MainSceneRoutineFrame(benchmark::State& state) {
    const bool display = state.range(0) != 0;
    platform::LogCapture quiet;
    DemoApp app;
    if (!app.StartLongRoutine()) {
        state.SkipWithError("the routine did not start playing");
        return;
    }
    if (!display) app.console().Display().Detach();
    std::vector<double> micros;
    micros.reserve(1 << 16);
    // Each frame's own processor time, so another process taking the core does not count as the frame's.
    auto threadMicros = [] {
        timespec now{};
        clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
        return static_cast<double>(now.tv_sec) * 1e6 + static_cast<double>(now.tv_nsec) / 1e3;
    };
    for (auto _ : state) {
        const double start = threadMicros();
        platform::Engine::Step();
        micros.push_back(threadMicros() - start);
        if (micros.size() % 4096 == 0) {
            state.PauseTiming();
            app.ClearOutput();
            state.ResumeTiming();
        }
    }
    std::sort(micros.begin(), micros.end());
    if (!micros.empty()) {
        state.counters["median_us"] = micros[micros.size() / 2];
        state.counters["p99_us"] = micros[std::min(micros.size() - 1, micros.size() * 99 / 100)];
    }
}
BENCHMARK(BM_MainSceneRoutineFrame)->Arg(0)->Arg(1)->ArgName("display")->Iterations(6000);

} // namespace

namespace {

long ResidentKilobytes() {
    long pages = 0, resident = 0;
    if (FILE* statm = std::fopen("/proc/self/statm", "r")) {
        if (std::fscanf(statm, "%ld %ld", &pages, &resident) != 2) resident = 0;
        std::fclose(statm);
    }
    return resident * (sysconf(_SC_PAGESIZE) / 1024);
}

// Resident memory over 60 minutes of game time of the long routine, display attached: what the
// app keeps growing while a routine plays (journals, logs, caches).
void BM_ResidentGrowthOverAnHourOfRoutine(benchmark::State& state) {
    platform::LogCapture quiet;
    DemoApp app;
    if (!app.StartLongRoutine()) {
        state.SkipWithError("the routine did not start playing");
        return;
    }
    platform::Engine::RunFrames(60 * 60); // the first minute settles the caches
    app.ClearOutput();
    for (auto _ : state) {
        const long before = ResidentKilobytes();
        int minutesWithVoice = 0;
        for (int minute = 0; minute < 60; ++minute) {
            platform::Engine::RunFrames(60 * 60);
            if (app.Output().find("[voice] ") != std::string::npos) ++minutesWithVoice;
            app.ClearOutput();
        }
        state.counters["minutes_with_voice"] = minutesWithVoice;
        state.counters["growth_kb"] = static_cast<double>(ResidentKilobytes() - before);
    }
}
BENCHMARK(BM_ResidentGrowthOverAnHourOfRoutine)->Iterations(1)->Unit(benchmark::kSecond);

} // namespace

namespace {

long StatusKilobytes(const char* key) {
    long value = 0;
    if (FILE* status = std::fopen("/proc/self/status", "r")) {
        char line[256];
        const std::size_t length = std::strlen(key);
        while (std::fgets(line, sizeof line, status))
            if (std::strncmp(line, key, length) == 0) value = std::atol(line + length);
        std::fclose(status);
    }
    return value;
}

std::string Repeated(const std::string& item, int count) {
    std::string list;
    list.reserve(item.size() * static_cast<std::size_t>(count) + static_cast<std::size_t>(count));
    for (int i = 0; i < count; ++i) list += (i ? "," : "") + item;
    return list;
}

// One screen opened on the demo app with one of its answers replaced by a large one: the longest
// frame (processor time of the main thread) over the ten seconds after the screen is asked for,
// and the peak and last resident memory of the process. Run one at a time (--benchmark_filter), so
// the peak is this screen's.
void LargeAnswer(benchmark::State& state, const char* method, const char* path, const std::string& body,
                 const std::string& screen) {
    platform::LogCapture quiet;
    DemoApp app;
    if (!(app.Run("expect Intro 15") && app.Run("expect Signup 30"))) {
        state.SkipWithError("the app did not reach Signup");
        return;
    }
    loopback::Answer answer;
    answer.Body = body;
    app.app().DemoServer()->Route(method, path, answer);
    auto threadMillis = [] {
        timespec now{};
        clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
        return static_cast<double>(now.tv_sec) * 1e3 + static_cast<double>(now.tv_nsec) / 1e6;
    };
    for (auto _ : state) {
        app.console().Runner()->Add("go " + screen + " Home");
        double longest = 0;
        // Ten seconds of frames at 60 a second, as the app runs them: game time keeps pace with the
        // clock, so the inbox asks again every five seconds of wall time as it would on a phone.
        const auto start = std::chrono::steady_clock::now();
        for (int frame = 1; frame <= 600; ++frame) {
            const double before = threadMillis();
            platform::Engine::Step();
            longest = std::max(longest, threadMillis() - before);
            app.ClearOutput();
            std::this_thread::sleep_until(start + std::chrono::microseconds(16667) * frame);
        }
        state.counters["longest_frame_ms"] = longest;
        state.counters["peak_MB"] = static_cast<double>(StatusKilobytes("VmHWM:")) / 1024.0;
        state.counters["resident_MB"] = static_cast<double>(StatusKilobytes("VmRSS:")) / 1024.0;
    }
}

const std::string Megabyte(1 << 20, 'x');

void BM_LargeBadgeGrid(benchmark::State& state) {
    LargeAnswer(state, "POST", "/api/badges/user_badges",
                "{\"badges\":[" + Repeated("{}", static_cast<int>(state.range(0))) + "]}", "Badges");
}
BENCHMARK(BM_LargeBadgeGrid)->Arg(100000)->Arg(1000000)->ArgName("badges")->Iterations(1)->Unit(benchmark::kSecond);

void BM_LargeTopBadges(benchmark::State& state) {
    LargeAnswer(state, "POST", "/api/badges/top_badges",
                "{\"unlocked\":[" + Repeated("{}", static_cast<int>(state.range(0))) + "],\"locked\":[" +
                    Repeated("{}", static_cast<int>(state.range(0))) + "]}",
                "Profile");
}
BENCHMARK(BM_LargeTopBadges)->Arg(100000)->Arg(1000000)->ArgName("badges")->Iterations(1)->Unit(benchmark::kSecond);

void BM_LargeInbox(benchmark::State& state) {
    // 100,000 of them come to 7 MB, under the answer bound.
    const std::string notice = R"({"id":201,"type":4,"title":"Tomas nudged you","description":"Stretch!"})";
    LargeAnswer(state, "GET", "/api/notifications/get",
                "{\"notifications\":[" + Repeated(notice, static_cast<int>(state.range(0))) + "]}", "Notifications");
}
BENCHMARK(BM_LargeInbox)->Arg(100000)->ArgName("notices")->Iterations(1)->Unit(benchmark::kSecond);

void BM_LongLeaderboardTexts(benchmark::State& state) {
    std::string rows;
    for (int rank = 1; rank <= 7; ++rank)
        rows += (rank > 1 ? "," : "") + ("{\"placement\":" + std::to_string(rank) + ",\"user\":\"" + Megabyte +
                                         "\",\"pic\":\"\",\"days\":" + std::to_string(50 - rank) + ",\"is_self\":false}");
    LargeAnswer(state, "GET", "/api/leaderboard/consecutive_days_top_ten", "{\"leaderboard\":[" + rows + "]}",
                "Leaderboard");
}
BENCHMARK(BM_LongLeaderboardTexts)->Iterations(1)->Unit(benchmark::kSecond);

void BM_LongProfileTexts(benchmark::State& state) {
    std::string user;
    for (const char* key : {"firstname", "lastname", "username", "phone"})
        user += std::string(user.empty() ? "" : ",") + "\"" + key + "\":\"" + Megabyte + "\"";
    LargeAnswer(state, "GET", "/api/users/getmyprofile",
                "{\"user\":{" + user + ",\"email\":\"a@example.org\",\"user_id\":7}}", "Profile");
}
BENCHMARK(BM_LongProfileTexts)->Iterations(1)->Unit(benchmark::kSecond);

} // namespace
