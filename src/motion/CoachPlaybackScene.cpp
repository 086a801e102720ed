/*
 * Builds the whole playback scene in code under one inactive root: camera, caption canvas, gym,
 * both coaches and the components that drive them. Pointers to the pieces are gathered on the way
 * in two places, the returned scene for the caller and the parts handed to the manager. Later
 * steps use what earlier ones made, so the order matters: rigs before clothes and colours, all
 * parts before the manager gets them, and activation last.
 */
#include "motion/CoachPlaybackScene.h"

#include "motion/BlinkAnimation.h"
#include "motion/IkControl.h"
#include "motion/ProgressionActor.h"
#include "motion/ProgressionManager.h"
#include "motion/ProgressionSequencer.h"
#include "motion/ProgressionStaging.h"
#include "motion/ProgressionVoice.h"
#include "motion/RuviNewClothes.h"
#include "motion/RuviRandomColors.h"
#include "motion/SceneController.h"
#include "motion/WallShow.h"
#include "platform/media/AudioSource.h"
#include "platform/ui/Button.h"
#include "platform/world/Camera.h"
#include "platform/ui/Canvas.h"
#include "motion/CoachScenes.h"
#include "platform/runtime/GameObject.h"
#include "platform/ui/Text.h"

#include <string>

using platform::GameObject;

CoachPlaybackScene CoachPlaybackScene::Build(GameObject* parent, bool withStaging) {
    CoachPlaybackScene scene;
    // Everything wakes together once it is all in place.
    GameObject* root = scene.root = GameObject::Create(RootName, parent);
    // Has to come before the first child or component is added, or those would wake while their
    // neighbours are still missing.
    root->SetActive(false);

    GameObject* camBase = GameObject::Create("CamBase", root);
    scene.camera = GameObject::Create("Main Camera", camBase)->AddComponent<platform::Camera>();
    GameObject* canvasObject = GameObject::CreateUI("Canvas", root);
    scene.canvas = canvasObject->AddComponent<platform::Canvas>();
    auto label = [&](const char* name) { return GameObject::CreateUI(name, canvasObject)->AddComponent<platform::Text>(); };
    ProgressionManager::SceneParts parts;
    parts.infoAnchor = label("InfoAnchor");
    parts.infoNextAnchor = label("InfoNextAnchor");
    parts.infoPoseCounter = label("InfoPoseCounter");
    parts.infoPoseCounter1 = label("InfoPoseCounter1");
    // The caption label goes to both the manager and the caller, so the two share one Text.
    parts.infoCC = scene.caption = label("InfoCC");
    scene.skipTourButton = GameObject::CreateUI("SkipTour", canvasObject)->AddComponent<platform::Button>();
    // Only a tour clip makes it usable; a tap before one would skip the next routine's welcome.
    scene.skipTourButton->SetInteractable(false);

    scene.gym = GameObject::Create("GymHolder", root);
    GameObject* walls = GameObject::Create("Walls", scene.gym);
    // Walls are named from 0 up to WallCount - 1 and start hidden, as does the stick.
    for (int i = 0; i < CoachScenes::WallCount; ++i) GameObject::Create("Wall " + std::to_string(i), walls)->SetActive(false);
    GameObject::Create("Stick", scene.gym)->SetActive(false);
    scene.walls = scene.gym->AddComponent<WallShow>();

    GameObject* coaches = GameObject::Create("Coaches", root);
    // Both rigs are built before any outfit component, because the clothes and the colours of the
    // first coach also take the second coach's root.
    scene.ruvi = CoachRig::BuildRuvi(coaches);
    scene.dalmo = CoachRig::BuildDalmo(coaches);
    // The second coach starts hidden, yet its root is still passed on below.
    scene.dalmo.root->SetActive(false);
    GameObject* ruvi = scene.ruvi.root;
    scene.actor = ruvi->AddComponent<ProgressionActor>();
    scene.ik = ruvi->AddComponent<IkControl>();
    scene.clothes = ruvi->AddComponent<RuviNewClothes>(RuviNewClothes::FromRig(ruvi, scene.ruvi.textures, scene.dalmo.root));
    RuviRandomColors::Parts materials;
    materials.defaultHeadMat = scene.ruvi.defaultHeadMat;
    materials.halloweenHeadMat = scene.ruvi.halloweenHeadMat;
    materials.defaultHandsMat = scene.ruvi.defaultHandsMat;
    materials.halloweenHandsMat = scene.ruvi.halloweenHandsMat;
    scene.colors = ruvi->AddComponent<RuviRandomColors>(RuviRandomColors::FromRig(ruvi, materials, scene.dalmo.root));
    // The returned component is not kept; it works from the animator's events alone.
    BlinkAnimation::AddToRig(ruvi);

    scene.voiceSource = root->AddComponent<platform::AudioSource>();
    scene.manager = root->AddComponent<ProgressionManager>();
    parts.actors = {scene.actor};
    parts.dalmo = scene.dalmo.root;
    parts.skipTourButton = scene.skipTourButton;
    // The outfit pieces are found by child name, so these strings must match the names the rig
    // gives its children.
    parts.cristmasCloth = ruvi->FindChild("ChristmasCloth");
    parts.pregnancyCloth = ruvi->FindChild("PregnancyCloth");
    // Caps and pieces numbered 0 to 2 are pushed in step, so equal indices in the two lists carry
    // the same number.
    for (int i = 0; i < 3; ++i) {
        parts.cristmasCaps.push_back(ruvi->FindChild("ChristmasCap " + std::to_string(i)));
        parts.cristmasClothList.push_back(ruvi->FindChild("ChristmasPiece " + std::to_string(i)));
    }
    parts.cam = scene.camera;
    parts.camBase = camBase->transform();
    parts.canvas = scene.canvas;
    parts.gym = scene.gym;
    parts.walls = scene.walls;
    parts.sportClothes = ruvi->FindChild("SportClothes");
    // parts must be filled by now: it is a local, and nothing is added to it after this call.
    scene.manager->SetSceneParts(parts);
    scene.voice = root->AddComponent<ProgressionVoice>();
    // Without staging the component is not added, and the other components are set up the same
    // way.
    if (withStaging) scene.staging = root->AddComponent<ProgressionStaging>();
    scene.sequencer = root->AddComponent<ProgressionSequencer>();
    scene.controller = root->AddComponent<SceneController>();
    scene.controller->SetProgressionManager(scene.manager);

    // Comes after the controller has its manager, so the scene wakes with its links in place.
    root->SetActive(true);
    return scene;
}
