/*
 * Builds a small coach scene for the playback tests and steps it by hand. SetUp resets the process
 * state, registers the behaviours, creates the objects, hands them to the ProgressionManager and
 * runs the first frames. The sequencer in the scene starts but does no work, so a test can look at
 * what the playback intake set up. The small helpers make poses, tensions and routines with
 * plausible values.
 */
#pragma once
#include "motion/CoachBehaviours.h"
#include "motion/IProgressionSequencer.h"
#include "motion/IkControl.h"
#include "motion/ProgressionActor.h"
#include "motion/ProgressionManager.h"
#include "motion/SceneController.h"
#include "motion/WallShow.h"
#include "platform/media/AudioSource.h"
#include "platform/world/Camera.h"
#include "platform/ui/Canvas.h"
#include "motion/CoachRig.h"
#include "platform/runtime/Engine.h"
#include "platform/runtime/GameObject.h"
#include "platform/runtime/WaitForSeconds.h"
#include "support/ProcessState.h"
#include "support/RecordingRoutineScreen.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <vector>

// A pose sequencer that only waits, so that a test sees what the intake left and whether the
// sequence it started still runs.
class WaitingSequencer : public platform::Component, public IProgressionSequencer {
public:
    int Starts = 0;
    std::function<void(int)> Callback;

    // A plain function that returns a coroutine, so the count and the callback are set at the call
    // itself, before any waiting. The class never calls Callback; a test has to do that to report
    // an end.
    platform::Coroutine IPlayProgressionRoutine(ProgressionState&, std::function<void(int)> callback) override {
        ++Starts;
        Callback = std::move(callback);
        return Wait();
    }

private:
    // Far longer than a test plays, so the sequence counts as running until something stops it.
    static platform::Coroutine Wait() { co_await platform::WaitForSeconds(10000); }
};

// The coach scene in small: the playback component with its facade, one female coach with her
// inverse kinematics, the gym holder with its walls and stick, the camera rig and the canvas.
class PlaybackFixture : public ::testing::Test {
protected:
    // The order matters: the reset comes before the registration, and the manager gets its parts
    // and the routine screen before the first Step, so its first frame already finds a complete
    // scene.
    void SetUp() override {
        ResetProcessState();
        CoachBehaviours::RegisterAll();
        using platform::GameObject;
        coach = GameObject::Create("Coach");
        audio = coach->AddComponent<platform::AudioSource>();
        sequencer = coach->AddComponent<WaitingSequencer>();

        GameObject* base = GameObject::Create("CamBase", coach);
        camBase = base->transform();
        cam = GameObject::Create("Main Camera", base)->AddComponent<platform::Camera>();
        canvas = GameObject::Create("Canvas", coach)->AddComponent<platform::Canvas>();

        gym = GameObject::Create("Gym", coach);
        GameObject* walls = GameObject::Create("Walls", gym);
        // Walls and stick start hidden, so one that is active later was switched on by the code
        // under test.
        for (int i = 0; i < 16; ++i) GameObject::Create("Wall " + std::to_string(i), walls)->SetActive(false);
        GameObject::Create("Stick", gym)->SetActive(false);
        wallShow = gym->AddComponent<WallShow>();

        ruvi = CoachRig::BuildRuvi(coach);
        actor = ruvi.root->AddComponent<ProgressionActor>();
        ik = ruvi.root->AddComponent<IkControl>();
        dalmo = GameObject::Create("Dalmo", coach);

        manager = coach->AddComponent<ProgressionManager>();
        ProgressionManager::SceneParts parts;
        parts.actors = {actor};
        parts.dalmo = dalmo;
        parts.cristmasCloth = ruvi.root->FindChild("ChristmasCloth");
        parts.pregnancyCloth = ruvi.root->FindChild("PregnancyCloth");
        for (int i = 0; i < 3; ++i) parts.cristmasCaps.push_back(ruvi.root->FindChild("ChristmasCap " + std::to_string(i)));
        for (int i = 0; i < 3; ++i)
            parts.cristmasClothList.push_back(ruvi.root->FindChild("ChristmasPiece " + std::to_string(i)));
        parts.cam = cam;
        parts.camBase = camBase;
        parts.canvas = canvas;
        parts.gym = gym;
        parts.walls = wallShow;
        manager->SetSceneParts(parts);
        manager->SetRoutine(&routine);

        controller = coach->AddComponent<SceneController>();
        controller->SetProgressionManager(manager);
        Step();
        // The actor hides the coach when it starts; a routine shows it again.
        ruvi.root->SetActive(true);
        Step();
    }

    void TearDown() override { ResetProcessState(); }

    static void Step(float dt = platform::Engine::DefaultStep) { platform::Engine::Step(dt); }
    // Rounds up to whole frames. The small deduction absorbs float error: with a step of 0.1, 0.25
    // s gives 2.5 and so 3 frames, while a quotient of 3.0001 also gives 3 and not 4.
    static void RunSeconds(float seconds, float dt = platform::Engine::DefaultStep) {
        platform::Engine::RunFrames(static_cast<int>(std::ceil(seconds / dt - 1e-3f)), dt);
    }

    // Derives id, name and audio track from the map id, so poses with different map ids can be
    // told apart: 5 gives pose_id 6, "Pose 5" and "instr_5". The camera needs five values, or the
    // intake refuses the routine.
    static Kestrova::Pose MakePose(int rootMapId, std::vector<float> camera = {180, 10, 1, -3, 0}) {
        Kestrova::Pose pose;
        pose.pose_id = rootMapId + 1;
        pose.root_map_id = rootMapId;
        pose.root_id = 1;
        pose.root_name = "Standing";
        pose.pose_name = "Pose " + std::to_string(rootMapId);
        pose.audiotrack = "instr_" + std::to_string(rootMapId);
        pose.holdtime = 20;
        pose.delay_root = 2;
        pose.length = 30;
        pose.camera = std::move(camera);
        return pose;
    }

    // A tension travels as a joint movement whose first two numbers are the code and the point.
    static Dof Tension(float code, float point, float first = 0) { return Dof{"Tension", {code, point, first}}; }

    static PoseCollection Routine(std::vector<Kestrova::Pose> poses, int id = 9031) {
        PoseCollection pc;
        pc.routine_id = id;
        pc.poses = std::move(poses);
        return pc;
    }

    // These pointers own nothing and this class deletes none of them. A test that destroys an
    // object should clear its pointer, as the blend tests do with ik.
    platform::GameObject* coach = nullptr;
    platform::GameObject* gym = nullptr;
    platform::GameObject* dalmo = nullptr;
    platform::AudioSource* audio = nullptr;
    WaitingSequencer* sequencer = nullptr;
    platform::Transform* camBase = nullptr;
    platform::Camera* cam = nullptr;
    platform::Canvas* canvas = nullptr;
    WallShow* wallShow = nullptr;
    CoachRig::Parts ruvi;
    ProgressionActor* actor = nullptr;
    IkControl* ik = nullptr;
    ProgressionManager* manager = nullptr;
    SceneController* controller = nullptr;
    // The manager holds the address of this member, so it has to live as long as the scene.
    RecordingRoutineScreen routine;
};
