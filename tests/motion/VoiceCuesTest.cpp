/*
 * Checks how ProgressionVoice fetches spoken clips, caches them and plays them, against a loopback
 * HTTP server that stands in for the media host. A test puts a clip on the server, starts a fetch
 * as a coroutine and runs the engine until the routine records "Loader(false)", the report that a
 * whole set of downloads is done. Only then does it play clips through AudioBlock, which returns
 * the clip's length in seconds, or 0 if there is nothing to play. Further tests cover muting
 * around the ding, the coach's speaking flag and the separate path for tour clips.
 */
#include "PlaybackFixture.h"

#include "motion/ProgressionVoice.h"
#include "loopback/Server.h"
#include "platform/anim/Animator.h"
#include "platform/base/Log.h"
#include "platform/runtime/Scene.h"
#include "platform/runtime/SceneManager.h"
#include "shell/model/CloudFolders.h"
#include "support/HttpReset.h"

#include <fstream>
#include <iterator>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

namespace {

// A file that can't be opened gives an empty string and no error, which is why SetUp asserts that
// the clip has content.
std::string ReadFile(const char* path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// The playback component with its voice half, and a media server holding spoken clips.
class VoiceCuesTest : public PlaybackFixture {
protected:
    // The folders are pointed at the server before any clip is fetched, so each address built from
    // CloudFolders leads to the loopback host. The server has to exist by then, as its base
    // address is part of the configuration.
    void SetUp() override {
        PlaybackFixture::SetUp();
        testsupport::ResetHttp();
        _server = std::make_unique<loopback::Server>();
        _mp3 = ReadFile(APP_TEST_MP3);
        ASSERT_FALSE(_mp3.empty());
        CloudFolders::Configure(_server->BaseUrl() + "media/", "v1");
        voice = coach->AddComponent<ProgressionVoice>();
        ASSERT_EQ(voice->manager(), manager);
    }
    void TearDown() override {
        // The HTTP side is reset while the server still exists, and the fixture's own objects go
        // last.
        testsupport::ResetHttp();
        _server.reset();
        PlaybackFixture::TearDown();
    }

    // Serves a clip at the folder (an address under the server) with the name.
    void Serve(const std::string& folder, const std::string& name, int delayMs = 0) {
        // The folder must start with the server's base address, which is cut off here: base +
        // "media/x/" with "ding.mp3" is served at "/media/x/ding.mp3". The name needs its
        // extension, while Fetch also takes a name without one.
        const std::string path = "/" + folder.substr(_server->BaseUrl().size()) + name;
        auto answer = loopback::Answer::Text(_mp3, "audio/mpeg");
        _server->Route("GET", path, delayMs ? loopback::Answer::Slow(answer, delayMs) : answer);
    }
    static std::string Male(const std::string& folder) { return CloudFolders::ForSecondCoach(folder); }
    void Fetch(const std::string& name, const std::string& folder) {
        // This only starts the download; the caller has to run the engine before the clip is in
        // the cache.
        voice->StartCoroutine(voice->Co_DownloadRoutineSound(name, folder));
    }
    bool RunUntil(const std::function<bool()>& done) { return platform::Engine::RunUntil(done, 3000); }
    // Counts finished sets, not clips. The count grows over a test, so a second set is awaited as
    // 2.
    int Loaded() const { return routine.Count("Loader(false)"); }
    // Puts "ding.mp3" into the cache.
    void CacheDing() {
        Serve(CloudFolders::Countdown(), "ding.mp3");
        Fetch("ding", CloudFolders::Countdown());
        ASSERT_TRUE(RunUntil([&] { return Loaded() == 1; }));
    }

    ProgressionVoice* voice = nullptr;
    std::unique_ptr<loopback::Server> _server;
    std::string _mp3;
};

TEST_F(VoiceCuesTest, ClipSetOfARoutineNamesEveryClipWithItsFolder) {
    Kestrova::Pose lunge = MakePose(100);
    lunge.root_id = 6;
    lunge.audiotrack = "lunge_instr";
    lunge.holdtime = 30;
    Kestrova::Pose again = MakePose(101);
    again.root_id = 6;
    again.holdtime = 7.5f;
    PoseCollection pc = Routine({lunge, again});
    pc.start_audio = "hello";
    manager->UpdateSlowFactor(2); // the set names the holds as sent, whatever the slow factor
    manager->PlayProgressionRoutine(pc, 1, false);

    const std::string greet = CloudFolders::Greet(), count = CloudFolders::Countdown(),
                      anchors = CloudFolders::AnchorsName(), instr = CloudFolders::Instructions();
    std::vector<std::string> expected{greet + "hello", count + "ding.mp3", anchors + "Standing.mp3",
                                      count + "middle1.mp3", count + "middle2.mp3", anchors + "Lunge Left",
                                      instr + "lunge_instr", count + "30_new", count + "31_new", count + "32_new",
                                      count + "33_new", anchors + "Lunge Left", instr + "instr_101", count + "7.5_new",
                                      count + "8.5_new", count + "9.5_new", count + "10.5_new"};
    std::vector<std::string> set;
    for (const auto& clip : voice->RoutineClipSet()) set.push_back(clip.folder + clip.name);
    EXPECT_EQ(set, expected) << "no end audio: none in the record";
    EXPECT_NE(CloudFolders::Greet().find("/en_female/"), std::string::npos);
}

TEST_F(VoiceCuesTest, SecondCoachClipComesFromTheMaleFolderAndIsKeptUnderTheFemaleKey) {
    manager->SetDalmo = true;
    // Clips are served from the male folder alone, yet fetched and played with the female one. A
    // fetch that failed to switch folders would get no clip, and AudioBlock would return 0.
    Serve(Male(CloudFolders::AnchorsName()), "Lunge Left.mp3");
    Serve(Male(CloudFolders::Countdown()), "ding.mp3");
    Fetch("Lunge Left", CloudFolders::AnchorsName());
    Fetch("ding", CloudFolders::Countdown());
    Fetch("ding.mp3", CloudFolders::Countdown()); // the same clip: fetched and counted once
    ASSERT_TRUE(RunUntil([&] { return Loaded() == 1; }));
    // The extra time gives a wrong second report the chance to appear before the count is checked
    // again.
    RunSeconds(0.2f);
    EXPECT_EQ(Loaded(), 1);

    const auto requests = _server->Requests();
    ASSERT_EQ(requests.size(), 2u);
    int encoded = 0;
    for (const auto& request : requests) encoded += request.Target.find("/en_male/AnchorsName/Lunge%20Left.mp3") != std::string::npos;
    EXPECT_EQ(encoded, 1) << "the address encodes the blank; the key keeps it";
    // Playback finds the clip under the female folder without knowing the coach.
    EXPECT_GT(voice->AudioBlock("Lunge Left", CloudFolders::AnchorsName()), 0.5f);
    EXPECT_TRUE(audio->isPlaying());
    EXPECT_GT(voice->AudioBlock("ding.mp3", CloudFolders::Countdown()), 0.5f);
}

// A failed download still counts as finished, or the routine would wait for its loader forever. It
// leaves an empty clip behind, and the log gets the full address.
TEST_F(VoiceCuesTest, SetOfFailedClipsStillCompletesOnce) {
    platform::LogCapture log;
    Fetch("missing_a", CloudFolders::Instructions());
    Fetch("missing_b", CloudFolders::Instructions());
    Fetch("", CloudFolders::Instructions()); // nothing to fetch, nothing counted
    ASSERT_TRUE(RunUntil([&] { return Loaded() == 1; }));
    RunSeconds(0.2f);
    EXPECT_EQ(Loaded(), 1);
    EXPECT_TRUE(log.Contains(CloudFolders::Instructions() + "missing_a.mp3"));
    EXPECT_EQ(voice->AudioBlock("missing_a", CloudFolders::Instructions()), 0.0f) << "an empty clip lasts 0 s";
}

TEST_F(VoiceCuesTest, ClearDuringDownloadsNeitherFinishesTheNewSetEarlyNorLeavesItUnfinished) {
    Serve(CloudFolders::Instructions(), "old_a.mp3");
    Serve(CloudFolders::Instructions(), "old_b.mp3");
    Serve(CloudFolders::Instructions(), "new_c.mp3", 400);
    Fetch("old_a", CloudFolders::Instructions());
    Fetch("old_b", CloudFolders::Instructions());
    // Two fetches are under way when the list is emptied. Their answers must not count towards the
    // new set, which holds new_c alone, nor may they enter the cache.
    manager->ClearDownloadedSoundsList();
    Fetch("new_c", CloudFolders::Instructions());

    // The old clips arrive first; they belong to a set that was emptied.
    ASSERT_TRUE(RunUntil([&] { return _server->Requests().size() == 3u; }));
    // The answer for new_c is held back by 400 ms, so a report at this point could only come from
    // the old clips.
    RunSeconds(0.1f);
    EXPECT_EQ(Loaded(), 0);
    ASSERT_TRUE(RunUntil([&] { return Loaded() == 1; }));
    EXPECT_EQ(voice->AudioBlock("old_a", CloudFolders::Instructions()), 0.0f);
    EXPECT_GT(voice->AudioBlock("new_c", CloudFolders::Instructions()), 0.0f);

    // A stop empties the cache while a fetch runs: the next set still completes.
    Serve(CloudFolders::Instructions(), "slow_d.mp3", 300);
    Fetch("slow_d", CloudFolders::Instructions());
    manager->StopProgressionRoutine();
    Serve(CloudFolders::Instructions(), "next_e.mp3");
    Fetch("next_e", CloudFolders::Instructions());
    ASSERT_TRUE(RunUntil([&] { return Loaded() == 2; }));
    // Three requests came from the first half and two from this one. Waiting for the fifth and a
    // little longer shows that slow_d adds no third report.
    RunUntil([&] { return _server->Requests().size() == 5u; });
    RunSeconds(0.2f);
    EXPECT_EQ(Loaded(), 2);
}

TEST_F(VoiceCuesTest, TestSceneDoesNotReportTheSet) {
    // The voice half goes by the name of the active scene, so the scene must be in place before
    // the fetch. The clip is still requested; just the report is left out.
    platform::SceneManager::SetActiveScene(platform::SceneManager::CreateScene(ProgressionVoice::TestScene));
    Fetch("missing", CloudFolders::Instructions());
    RunUntil([&] { return _server->Requests().size() == 1u; });
    RunSeconds(0.2f);
    EXPECT_EQ(Loaded(), 0);
}

TEST_F(VoiceCuesTest, DingAndMuteMatrix) {
    CacheDing();
    struct Case {
        bool muted, countDown;
        bool audible;
    };
    // The ding is heard if the countdown is on or the voice is not muted. With both against it, it
    // is still played, but silently, so the played count rises in all four rows.
    const Case cases[] = {{true, true, true}, {true, false, false}, {false, true, true}, {false, false, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string("muted ") + (c.muted ? "yes" : "no") + ", countdown " + (c.countDown ? "on" : "off"));
        voice->SetAudioSourceMute(c.countDown, c.muted);
        const size_t played = audio->PlayedClips().size();
        voice->PlayDingSound();
        EXPECT_EQ(audio->PlayedClips().size(), played + 1);
        EXPECT_TRUE(audio->isPlaying());
        EXPECT_EQ(!audio->mute, c.audible);
        // The source is opened for the length of the ding, then muted again if the setting says
        // so. In the first row mute is false during the ding and true after it.
        RunSeconds(audio->clip->Length + 0.1f);
        EXPECT_EQ(audio->mute, c.muted) << "the voice returns to its setting after the ding";
    }
}

TEST_F(VoiceCuesTest, DingReturnsTheVoiceToTheUsersLatestChoice) {
    CacheDing();
    voice->SetAudioSourceMute(true, true);
    voice->PlayDingSound();
    EXPECT_FALSE(audio->mute);
    RunSeconds(0.1f);
    // When the ding ends, the setting of that moment applies, not the one from its start.
    // Restoring a saved value would mute the voice against this later choice.
    voice->SetAudioSourceMute(true, false); // the user switches the voice on during the ding
    RunSeconds(audio->clip->Length + 0.1f);
    EXPECT_FALSE(audio->mute);

    // Paused playback holds the ding's wait; the voice stays open until time runs again.
    voice->SetAudioSourceMute(true, true);
    voice->PlayDingSound();
    controller->PauseProgression();
    EXPECT_FALSE(audio->isPlaying()) << "a paused clip reports that it is not playing";
    // These 5 s do not count towards the ding's wait. The end of the ding can't be told from
    // isPlaying alone, since a paused clip also reports false.
    RunSeconds(5.0f);
    EXPECT_FALSE(audio->mute);
    controller->PlayProgression();
    RunSeconds(audio->clip->Length + 0.1f);
    EXPECT_TRUE(audio->mute);
}

TEST_F(VoiceCuesTest, UncachedClipIsSkippedAndLeavesTheVoiceAlone) {
    CacheDing();
    voice->AudioBlock("ding", CloudFolders::Countdown());
    platform::LogCapture log;
    // A clip that isn't cached returns 0 at once and is logged, without stopping or replacing the
    // ding that is playing.
    EXPECT_EQ(voice->AudioBlock("nowhere", CloudFolders::Countdown()), 0.0f);
    EXPECT_TRUE(log.Contains(CloudFolders::Countdown() + "nowhere.mp3"));
    EXPECT_TRUE(audio->isPlaying());
    EXPECT_EQ(audio->PlayedClips().size(), 1u);
    manager->AudioManage(5);
    EXPECT_TRUE(audio->isPlaying());
    manager->AudioManage(0);
    EXPECT_FALSE(audio->isPlaying());
}

TEST_F(VoiceCuesTest, CoachSpeaksWhileTheInstructionPlays) {
    CacheDing();
    auto* animator = actor->animator();
    ASSERT_NE(animator, nullptr);
    voice->AudioBlock("ding", CloudFolders::Countdown());
    // The clip has to be playing before the check starts. The coroutine runs up to its first wait
    // within StartCoroutine, so Speak is already set on the next line.
    manager->StartCoroutine(voice->AudioCheck(audio, animator, 3));
    EXPECT_TRUE(animator->GetBool("Speak"));
    EXPECT_FALSE(animator->GetBool("CamFollow")) << "never for the arms-up anchor";
    RunSeconds(0.1f);
    EXPECT_TRUE(animator->GetBool("Speak"));
    RunSeconds(audio->clip->Length);
    EXPECT_FALSE(animator->GetBool("Speak"));
}

TEST_F(VoiceCuesTest, TourClipsComeByFullAddressAndThenTheSceneIsMade) {
    const std::string welcome = _server->BaseUrl() + "tour_stops/en_female/Teepee_welcome.mp3";
    // The address handed over names the female folder, but just the male one is served, so the
    // clip arrives only if the folder is switched inside the full address too.
    _server->Route("GET", "/tour_stops/en_male/Teepee_welcome.mp3", loopback::Answer::Text(_mp3, "audio/mpeg"));
    manager->SetDalmo = true;
    voice->DownloadTourSounds("Teepee", welcome, "");
    ASSERT_TRUE(RunUntil([&] { return routine.Count("InstatiateTourScene") == 1; }));
    EXPECT_GT(voice->PlayTourSound(0), 0.5f);
    EXPECT_TRUE(audio->isPlaying());
    EXPECT_EQ(voice->PlayTourSound(1), 0.0f) << "no thanks clip";
    // The reset drops the clips and also ends the one that is still playing.
    voice->ResetTourSounds();
    EXPECT_EQ(voice->PlayTourSound(0), 0.0f);
    EXPECT_FALSE(voice->TourSoundsPlaying());
}

} // namespace
