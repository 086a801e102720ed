/*
 * Tests how HoldCapture names its picture files and when it writes them. The name tests call the
 * name filter and FileFor directly, with no scene. The run test plays a two-pose routine to its
 * end in a built coach scene, then compares the paths the component reports with the files on
 * disk. It works on process-wide state, so it resets that on entry and on exit.
 */
#include "motion/CoachBehaviours.h"
#include "motion/CoachPlaybackScene.h"
#include "motion/HoldCapture.h"
#include "motion/ProgressionManager.h"
#include "motion/SceneController.h"
#include "platform/runtime/Engine.h"
#include "platform/base/JsonRecord.h"
#include "platform/media/PictureCodec.h"
#include "support/ProcessState.h"
#include "support/TempDataDir.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

namespace hold_capture_test {

// Spaces drop out, each slash or backslash becomes an underscore, and a leading dot gets an
// underscore in front, so "../../etc/passwd" works out as "_.._.._etc_passwd". Dots inside a name
// may stay, since without separators they lead nowhere.
TEST(HoldCaptureNames, NamesFromTheRecordStayInsideTheFolder) {
    const struct {
        const char* name;
        const char* safe;
    } cases[] = {
        {"101-Side bend-Standing-5", "101-Sidebend-Standing-5"},
        {"../../etc/passwd", "_.._.._etc_passwd"},
        {"..\\..\\boot.ini", "_.._.._boot.ini"},
        {"/abs/path", "_abs_path"},
        {".hidden", "_.hidden"},
        {"", "_"},
    };
    for (const auto& c : cases) EXPECT_EQ(HoldCapture::SafeName(c.name), c.safe) << c.name;
}

TEST(HoldCaptureNames, IncrementalCaptureTakesTheNextFreeNumber) {
    TempDataDir dir;
    HoldCapture capture;
    capture.outputFolder = dir.Path();
    const auto first = capture.FileFor("7", "Fold", "Standing", "5");
    EXPECT_EQ(first, dir.Path() / "7-Fold-Standing-5_0.png");
    std::filesystem::create_directories(dir.Path());
    { std::ofstream(first).put('x'); }
    // Without incrementalCapture an existing file makes no difference: the number stays 0, and a
    // new picture gets the old one's path.
    EXPECT_EQ(capture.FileFor("7", "Fold", "Standing", "5"), first);
    capture.incrementalCapture = true;
    EXPECT_EQ(capture.FileFor("7", "Fold", "Standing", "5"), dir.Path() / "7-Fold-Standing-5_1.png");
}

TEST(HoldCaptureRun, EveryHoldWritesOnePictureIntoTheFolderOnly) {
    ResetProcessState();
    CoachBehaviours::RegisterAll();
    {
        // The inner block ends the scene first and the folder second, both before the last
        // ResetProcessState.
        TempDataDir dir;
        const std::filesystem::path out = dir.Path() / "captures";
        CoachPlaybackScene scene = CoachPlaybackScene::Build(nullptr, false);
        auto* capture = scene.root->AddComponent<HoldCapture>();
        capture->outputFolder = out;
        capture->fileSize = 1;
        platform::Engine::Step();

        PoseCollection routine;
        for (int i = 0; i < 2; ++i) {
            Kestrova::Pose pose;
            pose.pose_id = 10 + i;
            pose.pose_name = "../../escape " + std::to_string(i);
            pose.root_name = "Standing";
            pose.root_id = 1;
            pose.root_map_id = 5;
            pose.holdtime = 2;
            pose.camera = {180, 10, 1, -3, 0};
            routine.poses.push_back(pose);
        }
        scene.controller->StartProgression(R"({"message": "ok", "routine": )" + platform::ToJson(routine) + "}", 0);
        ASSERT_TRUE(platform::Engine::RunUntil([&] { return scene.manager->HasEnded(); }, 20000));

        ASSERT_EQ(capture->Written().size(), 2u);
        for (const auto& file : capture->Written()) {
            EXPECT_EQ(file.parent_path(), out) << file;
            EXPECT_TRUE(platform::PictureCodec::LoadFile(file).has_value()) << file;
        }
        int files = 0;
        // Counting from the parent of the captures folder also finds pictures that landed beside
        // it.
        for (const auto& entry : std::filesystem::recursive_directory_iterator(dir.Path())) files += entry.path().extension() == ".png";
        EXPECT_EQ(files, 2);
        // The pose id comes first, so the name has no leading dot and gets no extra underscore.
        EXPECT_EQ(capture->Written()[0].filename(), "10-.._.._escape0-Standing-5_0.png");
    }
    ResetProcessState();
}

} // namespace hold_capture_test
