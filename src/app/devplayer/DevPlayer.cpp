// devplayer: plays a routine answer on the coach, headless, in game time, and prints what playback
// did, one event a line: "<game seconds> <kind> <details>".
//
//   devplayer (--routine FILE | --demo) [--mirror] [--media DIR] [--capture DIR [--incremental] [--size N]]
//             [--kinds pose,anchor,...] [--step SECONDS] [--limit SECONDS]
//
// --demo asks the built-in demo back end for its routine and takes the voice clips from it; --media
// serves a folder in the voice-clip layout ("<version>/Audio/<voice>/<folder>/<clip>.mp3") instead.
// Without clips every clip lasts 0 s. --capture writes one screen picture per hold into DIR.
#include "loopback/DemoServer.h"
#include "loopback/Server.h"
#include "motion/CoachBehaviours.h"
#include "motion/CoachPlaybackScene.h"
#include "motion/CoachSceneContent.h"
#include "motion/model/HeaderCollection.h"
#include "motion/HoldCapture.h"
#include "motion/PlaybackTimeline.h"
#include "motion/PoseCollector.h"
#include "motion/ProgressionManager.h"
#include "motion/ProgressionStaging.h"
#include "motion/ProgressionVoice.h"
#include "platform/base/Content.h"
#include "platform/runtime/Engine.h"
#include "platform/net/HttpClient.h"
#include "platform/base/Log.h"
#include "platform/runtime/Time.h"
#include "shell/model/CloudFolders.h"
#include "shell/model/InvariantNumber.h"
#include "shell/model/SettingsFile.h"

#include <filesystem>
#include <fstream>
#include <iostream>
#include <memory>
#include <optional>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace {

// What the command line asked for; an option that is not given keeps the value written here. Once
// Parse has returned a value, exactly one of demo and routineFile is set. An empty kinds means
// that no event is filtered out.
struct Options {
    std::string routineFile;
    bool demo = false;
    bool mirror = false;
    std::string media;
    std::string capture;
    bool incremental = false;
    int size = 2;
    std::set<std::string> kinds;
    float step = platform::Engine::DefaultStep;
    float limit = 3600;
};

// The exit status 2 stands for a command line that cannot be used. main returns 1 when there is no
// routine answer, 3 when playback did not end within the limit and 0 when it did.
int Usage() {
    std::cerr << "usage: devplayer (--routine FILE | --demo) [--mirror] [--media DIR] [--capture DIR [--incremental]"
                 " [--size N]] [--kinds pose,anchor,trigger,float,bool,camera,clip,hold,screen,end] [--step SECONDS]"
                 " [--limit SECONDS]\n";
    return 2;
}

// Gives nothing for an unknown option, a missing value or a number that is not above zero, and
// main then prints the usage. A repeated option overwrites the earlier value, except --kinds,
// which adds to the set.
std::optional<Options> Parse(int argc, char** argv) {
    Options options;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        // Moves the loop's own index on, so the value is not read again as an option. The next
        // argument is taken as it stands, whatever it looks like.
        auto value = [&]() -> std::optional<std::string> {
            if (i + 1 >= argc) return std::nullopt;
            return std::string(argv[++i]);
        };
        // A missing value and a text that is no number both come out as nothing, so the caller
        // needs a single check.
        auto number = [&]() -> std::optional<double> {
            auto text = value();
            return text ? InvariantNumber::ParseDouble(*text) : std::nullopt;
        };
        if (arg == "--demo") {
            options.demo = true;
        } else if (arg == "--mirror") {
            options.mirror = true;
        } else if (arg == "--incremental") {
            options.incremental = true;
        } else if (arg == "--routine" || arg == "--media" || arg == "--capture" || arg == "--kinds") {
            auto text = value();
            if (!text) return std::nullopt;
            if (arg == "--routine") options.routineFile = *text;
            if (arg == "--media") options.media = *text;
            if (arg == "--capture") options.capture = *text;
            if (arg == "--kinds") {
                // Empty parts are dropped: "pose,,clip" gives pose and clip.
                std::stringstream list(*text);
                for (std::string kind; std::getline(list, kind, ',');)
                    if (!kind.empty()) options.kinds.insert(kind);
            }
        } else if (arg == "--size" || arg == "--step" || arg == "--limit") {
            auto n = number();
            // Zero is refused too, because Run divides the time limit by the step.
            if (!n || *n <= 0) return std::nullopt;
            if (arg == "--size") options.size = static_cast<int>(*n);
            if (arg == "--step") options.step = static_cast<float>(*n);
            if (arg == "--limit") options.limit = static_cast<float>(*n);
        } else {
            return std::nullopt;
        }
    }
    // Refuses both cases in which the two sides agree: --demo together with a routine file, and
    // neither of them.
    if (options.demo == !options.routineFile.empty()) return std::nullopt;
    return options;
}

// Nothing means that the file could not be opened; an empty file gives an empty string. Binary
// mode keeps the bytes as they are.
std::optional<std::string> ReadFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return std::nullopt;
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// Turns a limit in game seconds into a number of engine steps, one more than fit: 30 s at a step
// of 0.5 s allow 61 steps. A smaller step therefore costs more steps for the same limit.
bool Run(const std::function<bool()>& done, float seconds, float step) {
    return platform::Engine::RunUntil(done, static_cast<int>(seconds / step) + 1, step, std::chrono::hours(1));
}

// The answer has three states: unset while the request is under way, empty after a status other
// than 200, else the body. An empty one ends the wait at once instead of using up the 30 s, and is
// then turned into nothing, like a timeout.
std::optional<std::string> DemoRoutine(const std::string& baseUrl, float step) {
    std::optional<std::string> answer;
    platform::HttpClient::Post(baseUrl + "api/routines/get_new", "{}").Then([&](const platform::HttpResponse& response) {
        answer = response.Status == 200 ? response.Body : std::string();
    });
    Run([&] { return answer.has_value(); }, 30, step);
    if (!answer || answer->empty()) return std::nullopt;
    return answer;
}

} // namespace

int main(int argc, char** argv) {
    std::optional<Options> parsed = Parse(argc, argv);
    if (!parsed) return Usage();
    const Options& options = *parsed;
    // Diagnostics go to stderr; the timeline alone goes to stdout.
    platform::Log::SetMinimumLevel(platform::LogLevel::Warning);

    // Stays null for --routine without --media, so the later uses test it first. Next to --demo
    // the --media folder is not looked at.
    std::unique_ptr<loopback::Server> server;
    if (options.demo) {
        server = loopback::DemoServer::Start(platform::Content::Path("demo"));
        if (std::filesystem::is_directory(APP_DEMO_MEDIA_DIR)) server->ServeFolder("/media/", APP_DEMO_MEDIA_DIR);
    } else if (!options.media.empty()) {
        server = std::make_unique<loopback::Server>();
        server->ServeFolder("/media/", options.media);
    }
    // The clip addresses must point at the local server before the first download starts below.
    // BaseUrl ends in a slash, which the joins with "media/" and "api/routines/get_new" rely on.
    if (server)
        CloudFolders::Configure(server->BaseUrl() + "media/",
                                SettingsFile::Text(SettingsFile::Load("MediaSettings"), "AppVersion"));

    std::optional<std::string> answer =
        options.demo ? DemoRoutine(server->BaseUrl(), options.step) : ReadFile(options.routineFile);
    if (!answer) {
        std::cerr << "devplayer: no routine answer from " << (options.demo ? "the demo back end" : options.routineFile)
                  << "\n";
        return 1;
    }

    // State behaviours first: the coach's animators look them up when the rigs are built.
    CoachBehaviours::RegisterAll();
    CoachSceneContent::RegisterAll();
    CoachPlaybackScene scene = CoachPlaybackScene::Build();
    auto* timeline = scene.root->AddComponent<PlaybackTimeline>();
    // Attached before anything is loaded, because the wait for the clips below looks for its
    // signal among the events of this timeline.
    timeline->Attach(scene.manager, nullptr);
    if (!options.capture.empty()) {
        auto* capture = scene.root->AddComponent<HoldCapture>();
        capture->outputFolder = options.capture;
        capture->fileSize = options.size;
        capture->incrementalCapture = options.incremental;
    }
    // Either outcome ends the wait, a loaded room or a failed one, and after 30 s the run goes on
    // in any case.
    Run([&] { return scene.manager->RoomDownloaded() || (scene.staging && scene.staging->RoomLoadFailed()); }, 30,
        options.step);

    // The voice clips first, as the routine screen fetches them before playback.
    HeaderCollection header = HeaderCollection::Read(*answer);
    // Without a server there is nowhere to fetch clips from, and without a routine in the answer
    // there is no list of them.
    if (server && header.routine) {
        // Starts the downloads one after another without waiting for each; they move on while Run
        // steps the engine.
        for (const auto& clip : ProgressionVoice::RoutineClipSet(*header.routine))
            scene.voice->StartCoroutine(scene.voice->Co_DownloadRoutineSound(clip.name, clip.folder));
        // The clips count as loaded when the timeline holds the "screen" event "Loader false". If
        // it does not come within 60 s, playback starts all the same.
        auto loaded = [&] {
            for (const auto& event : timeline->Events())
                if (event.kind == "screen" && event.details == "Loader false") return true;
            return false;
        };
        Run(loaded, 60, options.step);
    }

    // Loading has already used up game time. This moment becomes zero in the printout: with a
    // start at 12.5, an event at 14.0 is printed as 1.5.
    const double started = platform::Time::timeAsDouble();
    timeline->Attach(scene.manager, nullptr);
    PoseCollector collector;
    collector.PoseCollectionFormTest(*answer, *scene.manager, options.mirror);
    timeline->Sample();
    const bool ended = Run([&] { return scene.manager->HasEnded(); }, options.limit, options.step);
    platform::Engine::Step(options.step);

    // Each event is copied, so shifting its time leaves the timeline's own record as it was.
    for (auto event : timeline->Events()) {
        if (!options.kinds.empty() && !options.kinds.count(event.kind)) continue;
        event.time -= started;
        std::cout << event.Line() << "\n";
    }
    if (server) server->Stop();
    // The events are printed even when the limit ran out; the status alone tells such a run from a
    // complete one.
    return ended ? 0 : 3;
}
