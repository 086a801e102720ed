/*
 * Checks how the audio handler raises a quiet or muted music stream and later puts back what the
 * user had set. The tests write a stream state into the headless volume service, call the handler,
 * and read the stream again. The services are shared by the whole process, so they are reset
 * before and after each test.
 */
#include <gtest/gtest.h>

#include "platform/services/HeadlessMusicVolume.h"
#include "platform/services/Services.h"
#include "shell/services/AudioHandler.h"

using platform::HeadlessMusicVolume;
using platform::Services;

namespace {

class AudioHandlerTest : public ::testing::Test {
protected:
    void SetUp() override {
        Services::ResetToHeadless();
        // Fetched after the reset, so that it points at the service now in use. The services own
        // it.
        _volume = Services::Headless<HeadlessMusicVolume>();
        ASSERT_NE(_volume, nullptr);
    }
    void TearDown() override { Services::ResetToHeadless(); }

    void ExpectMusic(float volume, bool muted, const char* when) {
        EXPECT_FLOAT_EQ(_volume->VolumeOf("MUSIC"), volume) << when;
        EXPECT_EQ(_volume->MutedOf("MUSIC"), muted) << when;
    }

    HeadlessMusicVolume* _volume = nullptr;
    AudioHandler _audio;
};

TEST_F(AudioHandlerTest, ForcingThenLosingFocusPutsBackTheUsersStream) {
    // Each row gives the user's state, whether it counts as off, and the volume after forcing. A
    // raised stream ends at 0.6, so 0.3 goes up to it, while 0.8 muted comes down to it. Exactly
    // 0.5 unmuted counts as off but keeps its volume.
    struct Case {
        float volume;
        bool muted;
        bool off;
        float forcedVolume;
    } cases[] = {
        {0.5f, false, true, 0.5f},  // at half volume: quiet, but not raised
        {0.3f, false, true, 0.6f},
        {0.0f, false, true, 0.6f},
        {0.7f, false, false, 0.7f},
        {0.8f, true, true, 0.6f},   // muted counts as off whatever the volume
        {0.3f, true, true, 0.6f},
        {0.0f, true, true, 0.6f},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "volume " << c.volume << (c.muted ? " muted" : " unmuted"));
        // A new handler per row keeps a state remembered in one row out of the next.
        AudioHandler audio;
        _volume->SetState("MUSIC", c.volume, c.muted);
        EXPECT_EQ(audio.IsAudioOff(), c.off);
        audio.ForceAudio();
        EXPECT_TRUE(audio.IsOn);
        ExpectMusic(c.forcedVolume, false, "forced");
        audio.RestoreAudio();
        ExpectMusic(c.volume, c.muted, "restored");
    }
}

TEST_F(AudioHandlerTest, RestoreWithoutAForcedChangeLeavesTheStreamAlone) {
    _volume->SetState("MUSIC", 0.3f, true);
    // Asking whether the audio is off must not store the state. If it did, the restore below would
    // bring back 0.3 muted over the user's 0.9.
    EXPECT_TRUE(_audio.IsAudioOff());
    _volume->SetState("MUSIC", 0.9f, false); // the user turned it up before answering
    _audio.RestoreAudio();
    ExpectMusic(0.9f, false, "restore before any force");

    _audio.ForceAudio(); // nothing to raise
    _audio.RestoreAudio();
    ExpectMusic(0.9f, false, "restore after a force that changed nothing");
}

TEST_F(AudioHandlerTest, EveryFocusCycleRestoresTheFirstStateAndRestoreForgetsIt) {
    _volume->SetState("MUSIC", 0.2f, true);
    _audio.ForceAudio();
    // Were the second call to store what it finds, the restore would give 0.6 unmuted instead of
    // 0.2 muted.
    _audio.ForceAudio(); // focus gained twice: the second finds the forced stream
    _audio.RestoreAudio();
    ExpectMusic(0.2f, true, "first restore");

    _volume->SetState("MUSIC", 0.9f, false); // the user changes it while the app is away
    _audio.RestoreAudio();
    ExpectMusic(0.9f, false, "second restore has nothing left to put back");

    _volume->SetState("MUSIC", 0.1f, false);
    _audio.ForceAudio();
    ExpectMusic(0.6f, false, "forced again");
    _audio.RestoreAudio();
    ExpectMusic(0.1f, false, "restored to the newer state");
}

TEST_F(AudioHandlerTest, WithoutAVolumeControlTheAudioCountsAsFine) {
    _volume->SetState("MUSIC", 0.1f, true);
    // The volume service now throws, and the handler must let none of it out. The switch stays off
    // in this case, unlike the case of a missing music stream, where it goes on.
    _volume->SetThrows(true);
    EXPECT_FALSE(_audio.IsAudioOff());
    _audio.ForceAudio();
    EXPECT_FALSE(_audio.IsOn);
    _audio.RestoreAudio();
    // The service has to answer again before the stream can be read back.
    _volume->SetThrows(false);
    ExpectMusic(0.1f, true, "untouched");
}

TEST_F(AudioHandlerTest, WithoutAMusicStreamNothingIsOffAndForcingOnlySwitchesSoundOn) {
    _volume->SetStreams({"RING", "ALARM"});
    _volume->SetState("RING", 0.1f, true);
    EXPECT_FALSE(_audio.IsAudioOff());
    _audio.ForceAudio();
    EXPECT_TRUE(_audio.IsOn);
    EXPECT_FLOAT_EQ(_volume->VolumeOf("RING"), 0.1f);
    EXPECT_TRUE(_volume->MutedOf("RING"));
}

TEST_F(AudioHandlerTest, ToggleFlipsTheSwitchAndStartUpTurnsItOff) {
    // Toggle returns the new value, and the switch starts off, hence true and then false.
    EXPECT_TRUE(_audio.Toggle());
    EXPECT_FALSE(_audio.Toggle());
    _audio.IsOn = true;
    _audio.Initialize();
    EXPECT_FALSE(_audio.IsOn);
}

} // namespace
