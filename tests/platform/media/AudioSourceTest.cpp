/*
 * Plays clips that carry just a name and a length, and checks when a source counts as playing, how
 * far it has got and when it ends. The fixture creates one source and steps once before each test
 * body; RunSeconds then moves time on between the checks. Margins of 0.05 s keep the end checks
 * clear of a clip's exact last moment.
 */
#include "platform/media/AudioSource.h"
#include "platform/runtime/GameObject.h"
#include "platform/runtime/Time.h"
#include "support/EngineFixture.h"

#include <memory>

namespace platform {
namespace {

std::shared_ptr<const AudioClip> Clip(const std::string& name, float seconds) {
    auto clip = std::make_shared<AudioClip>();
    clip->Name = name;
    clip->Length = seconds;
    return clip;
}

class AudioSourceTest : public test::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        _source = GameObject::Create("Voice")->AddComponent<AudioSource>();
        Step();
    }
    AudioSource* _source = nullptr;
};

TEST_F(AudioSourceTest, ClipEndsAfterItsLengthInUnscaledTimeEvenAtTimeScaleZero) {
    _source->clip = Clip("greet", 1.0f);
    _source->Play();
    // Set right after Play, so the whole run happens at scale zero. A position counted in scaled
    // time would stay at 0 and miss the 0.5 s check below.
    Time::SetTimeScale(0.0f);
    RunSeconds(0.5f);
    EXPECT_TRUE(_source->isPlaying());
    EXPECT_NEAR(_source->time(), 0.5f, 0.02f);
    // 0.5 + 0.55 = 1.05 s, just past the clip's 1 s.
    RunSeconds(0.55f);
    EXPECT_FALSE(_source->isPlaying());
}

TEST_F(AudioSourceTest, PausedClipIsNotPlayingAndDoesNotEnd) {
    _source->clip = Clip("greet", 1.0f);
    _source->Play();
    RunSeconds(0.5f);
    _source->Pause();
    EXPECT_FALSE(_source->isPlaying());
    // Far longer than the 0.5 s left, so a position that still ran during the pause would show.
    RunSeconds(10.0f);
    EXPECT_NEAR(_source->time(), 0.5f, 0.02f);
    _source->UnPause();
    EXPECT_TRUE(_source->isPlaying());
    // The two runs after the pause reach 0.9 s, still inside the clip, and then 1.05 s.
    RunSeconds(0.4f);
    EXPECT_TRUE(_source->isPlaying());
    RunSeconds(0.15f);
    EXPECT_FALSE(_source->isPlaying());
}

TEST_F(AudioSourceTest, PlayReplacesTheClipAndStartsOver) {
    _source->clip = Clip("first", 2.0f);
    _source->Play();
    RunSeconds(1.0f);
    // Assigned while the first clip still has 1 s left. The 0.55 s run below ends the second clip
    // but would not have ended the first.
    _source->clip = Clip("second", 0.5f);
    _source->Play();
    EXPECT_EQ(_source->time(), 0.0f);
    RunSeconds(0.55f);
    EXPECT_FALSE(_source->isPlaying());
    EXPECT_EQ(_source->PlayedClips(), (std::vector<std::string>{"first", "second"}));
}

TEST_F(AudioSourceTest, EmptyClipAndStopLeaveNothingPlaying) {
    _source->clip = Clip("missing", 0.0f);
    _source->Play();
    EXPECT_FALSE(_source->isPlaying());
    _source->clip = Clip("greet", 1.0f);
    _source->Play();
    _source->Stop();
    EXPECT_FALSE(_source->isPlaying());
    EXPECT_EQ(_source->time(), 0.0f);
}

TEST_F(AudioSourceTest, FindAllListsSourcesOfInactiveObjectsToo) {
    GameObject* hidden = GameObject::Create("Music");
    auto* music = hidden->AddComponent<AudioSource>();
    hidden->SetActive(false);
    const auto all = AudioSource::FindAll();
    // Voice from SetUp and Music, expected in the order they were created.
    ASSERT_EQ(all.size(), 2u);
    EXPECT_EQ(all[0], _source);
    EXPECT_EQ(all[1], music);
}

} // namespace
} // namespace platform
