/*
 * Checks that video, timeline and particle playback follow game time, including preparing,
 * seeking, pausing, looping and stopping. The fixture builds a two-second video and stamps its
 * callbacks with the game time, and tests advance the clock in small fixed steps. Preparing and
 * the first frame each use up time, which the expected values take into account.
 */
#include "platform/runtime/GameObject.h"
#include "platform/world/ParticleSystem.h"
#include "platform/media/PlayableDirector.h"
#include "platform/runtime/Time.h"
#include "platform/media/VideoPlayer.h"
#include "support/EngineFixture.h"

#include <gmock/gmock.h>

#include <string>
#include <vector>

using namespace platform;
using ::testing::ElementsAre;

namespace {

class PlaybackTest : public platform::test::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        video = GameObject::Create("Video")->AddComponent<VideoPlayer>();
        video->SetUrl("http://media.test/Videos/intro.webm");
        video->SetSource(2.0f, 30.0f);
        video->SetPrepareSeconds(0.5f);
        video->prepareCompleted = [&] { events.push_back("prepared@" + Now()); };
        video->started = [&] { events.push_back("started@" + Now()); };
        video->loopPointReached = [&] { events.push_back("end@" + Now()); };
        Step(); // started and awake
    }
    // Adding 0.5 before the cast rounds to the nearest tenth: 0.517 s becomes 5.67 and is cut to
    // 5.
    static std::string Now() { return std::to_string(static_cast<int>(Time::time() * 10.0f + 0.5f)); }

    VideoPlayer* video = nullptr;
    std::vector<std::string> events;
};

TEST_F(PlaybackTest, VideoPreparesStartsAndEndsInGameTime) {
    Time::SetTimeScale(0.0f);
    video->Play();
    RunSeconds(3.0f, 0.1f);
    EXPECT_TRUE(events.empty()); // frozen game time prepares nothing
    Time::SetTimeScale(1.0f);

    RunSeconds(0.5f, 0.1f);
    EXPECT_TRUE(video->isPrepared());
    EXPECT_TRUE(video->isPlaying());
    RunSeconds(3.0f, 0.1f);
    EXPECT_FALSE(video->isPlaying());
    EXPECT_DOUBLE_EQ(video->time(), 2.0);
    // Tenths of game seconds (the set-up frame adds a sixtieth): prepared after 0.5 s, the first
    // frame in the next one, the end 2 s after that.
    EXPECT_THAT(events, ElementsAre("prepared@5", "started@6", "end@26"));
}

TEST_F(PlaybackTest, SeekPauseAndStop) {
    // 2 s at 30 frames per second makes 60 frames, so frame 45 below lies at 1.5 s.
    EXPECT_EQ(video->frameCount(), 60);
    video->Play();
    RunSeconds(0.7f, 0.1f);
    video->SetFrame(45);
    EXPECT_DOUBLE_EQ(video->time(), 1.5);
    EXPECT_EQ(video->frame(), 45);
    video->Pause();
    RunSeconds(1.0f, 0.1f);
    EXPECT_TRUE(video->isPaused());
    EXPECT_EQ(video->frame(), 45);

    video->Play();
    Step(0.1f); // the resumed first frame
    Step(0.1f);
    // The resumed first frame does not advance the video; the second adds 0.1 s, or 3 frames, to
    // 45.
    EXPECT_EQ(video->frame(), 48);
    // The started callback fires again on resuming, not just on the first Play.
    EXPECT_EQ(std::count_if(events.begin(), events.end(), [](auto& e) { return e.rfind("started", 0) == 0; }), 2);

    video->Stop();
    EXPECT_DOUBLE_EQ(video->time(), 0.0);
    EXPECT_FALSE(video->isPrepared());
    video->SetTime(99.0);
    EXPECT_DOUBLE_EQ(video->time(), 2.0); // clamped to the length
}

TEST_F(PlaybackTest, LoopingVideoReportsEveryLoopAndSourceThatNeverLoadsNeverPrepares) {
    video->SetLooping(true);
    video->Play();
    RunSeconds(4.8f, 0.1f);
    EXPECT_TRUE(video->isPlaying());
    // About 0.6 s goes on preparing and the first frame. The remaining 4.2 s pass the end at 2 s
    // and at 4 s, but not a third time.
    EXPECT_EQ(std::count_if(events.begin(), events.end(), [](auto& e) { return e.rfind("end", 0) == 0; }), 2);

    video->SetUrl("http://media.test/Videos/missing.webm");
    // A negative time means preparing never completes, so Play has no effect however long the
    // clock runs.
    video->SetPrepareSeconds(-1.0f);
    video->Play();
    RunSeconds(10.0f, 0.1f);
    EXPECT_FALSE(video->isPrepared());
    EXPECT_FALSE(video->isPlaying());
}

TEST_F(PlaybackTest, TimelineSeeksAndEvaluatesAtTheNewTime) {
    auto* director = GameObject::Create("Subtitles")->AddComponent<PlayableDirector>();
    director->SetDuration(10.0);
    std::vector<double> shown;
    director->evaluated = [&](double time) { shown.push_back(time); };
    director->SetTime(4.25);
    director->Evaluate();
    director->Play();
    RunSeconds(1.0f, 0.1f);
    director->Pause();
    // Only the explicit Evaluate call reports a time; playing on its own adds none.
    EXPECT_THAT(shown, ElementsAre(4.25));
    EXPECT_NEAR(director->time(), 4.25 + 0.8, 1e-4); // prepare 0.1 s and the first frame
}

TEST_F(PlaybackTest, ParticlesStartAndStop) {
    auto* confetti = GameObject::Create("Confetti")->AddComponent<ParticleSystem>();
    confetti->SetEmissionRate(20.0f);
    confetti->SetStartLifetime(0.5f);
    EXPECT_TRUE(confetti->isStopped());
    confetti->Play();
    RunSeconds(1.0f, 0.05f);
    EXPECT_TRUE(confetti->isEmitting());
    // 20 particles a second, each living 0.5 s, settle at 10.
    EXPECT_NEAR(confetti->particleCount(), 10, 1); // half a second's worth stays alive

    confetti->Stop();
    EXPECT_FALSE(confetti->isEmitting());
    EXPECT_GT(confetti->particleCount(), 0);
    // Stop ends emission only. Running 0.6 s outlasts the 0.5 s lifetime, so the last particle is
    // gone.
    RunSeconds(0.6f, 0.05f);
    EXPECT_TRUE(confetti->isStopped());

    confetti->SetLoop(false);
    confetti->SetDuration(1.0f);
    confetti->Play();
    RunSeconds(1.1f, 0.05f);
    EXPECT_FALSE(confetti->isEmitting());
    // Passing true also removes the particles that are still alive.
    confetti->Stop(true);
    EXPECT_EQ(confetti->particleCount(), 0);
}

} // namespace
