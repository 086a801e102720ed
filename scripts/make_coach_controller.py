#!/usr/bin/env python3
"""Writes content/animation/CoachController.json, the coach's animation controller.

The controller is data the app reads at run time; this script is where its layout is kept
readable. Run it after changing the tables below and commit both files.
"""
import json
import os

OUT = os.path.join(os.path.dirname(__file__), "..", "content", "animation", "CoachController.json")

JOINTS = ["Neck", "Chest", "Shoulder_Left", "Shoulder_Right", "Elbow", "Hip_Left", "Hip_Right",
          "Knee_Left", "Knee_Right", "Ankle_Left", "Ankle_Right", "Toe_Left", "Toe_Right"]

STANDING_ANCHORS = ["Standing", "TPose", "Arms up", "Straddle T", "Touch Toes", "Lunge Left",
                    "Lunge Right", "Arms behind back", "Star", "Additional"]
FLOOR_ANCHORS_2 = ["Plank", "Cat", "Knee Sit", "Cobra"]           # cleared by State2_TriggerBehaviour
FLOOR_ANCHORS_3 = ["Diamond Sit", "L Sit", "Straddle Sit", "Dead Man"]  # cleared by State3_TriggerBehaviour

# Greeting code of a routine to its trigger.
GREETING_CODES = {1: "ChickenDanceTrigger", 2: "Greetings_01Trigger", 3: "HearTrigger", 4: "Greetings_03Trigger",
                  5: "Greetings_05Trigger", 6: "ShoulderWaveTrigger", 7: "Greetings_07Trigger",
                  10: "CelebrationTrigger", 11: "BowTrigger", 12: "Greetings_02Trigger", 13: "Greetings_06Trigger",
                  14: "MrUniverseTrigger", 15: "HuntRabbitTrigger", 16: "PinkyIndexTrigger", 17: "ThumbTouchTrigger"}
GREETINGS = list(GREETING_CODES.values())
FINGER_GREETINGS = ["HuntRabbitTrigger", "PinkyIndexTrigger", "ThumbTouchTrigger"]

# Hand-IK tension layers: index, layer name, float, state reached, fire trigger.
IK_TENSION_LAYERS = [
    (3, "Tension_Body", "Tension_Body", "Blend Tree 0", "Tension", 4.5),
    (14, "Tension_Head_R", "Tension_Head_R", "Blend Tree", "Tension_R", 0.0),
    (15, "Tension_Head_L", "Tension_Head_L", "Blend Tree", "Tension_L", 0.0),
    (17, "Tension_Chest", "Tension_Chest", "Blend Tree 0", "Tension", 0.0),
    (18, "Tension_Shoulder_Right", "Tension_Shoulder_Right", "Blend Tree 0", "Tension", 0.0),
    (19, "Tension_Wrist", "Tension_Wrist", "Blend Tree 0", "Tension", 0.0),
    (20, "Tension_Hip_Right", "Tension_Hip_Right", "Blend Tree 0", "Tension", 0.0),
    (21, "Tension_Knee_Right", "Tension_Knee_Right", "Blend Tree 0", "Tension", 0.0),
    (22, "Tension_Ankle_Right", "Tension_Ankle_Right", "Blend Tree 0", "Tension", 0.0),
    (23, "Tension_Hip_Left", "Tension_Hip_Left", "Blend Tree 0", "Tension", 0.0),
    (24, "Tension_Knee_Left", "Tension_Knee_Left", "Blend Tree 0", "Tension", 0.0),
    (25, "Tension_Ankle_Left", "Tension_Ankle_Left", "Blend Tree 0", "Tension", 0.0),
    (48, "Tension_Special", "Tension_Special", "Blend Tree 0", "Tension", 0.0),
]
# Layer tensions (codes 17, 30 to 38): fade in while the float is above 0.
LAYER_TENSIONS = ["Lunge", "Waist", "Sports", "OnFloorMoves", "StandingMoves", "DiamondPoses",
                  "DeadManPoses", "StraddleSitPoses", "MaskedAll", "CatPoses"]
POSTURE_TENSIONS = ["KneeSitPushHipUp", "DiamondPushHipUp", "StraddleSitPushHipUp", "LSitPushHipUpBent",
                    "StraddleSitPushHipUpBent", "LSitPushHipUp", "CobraUp", "KneeSitUp"]
SIT_LIFTS = ["Tension_DiamondHipUp_Right", "Tension_DiamondHipUp_Left", "Tension_LSitUp_Right",
             "Tension_LSitUp_Left", "Tension_StraddleSitUp_Right", "Tension_StraddleSitUp_Left"]
DIAMOND_ARMS = ["Zero_DiamondArms", "Zero_DiamondArm_Right", "Zero_DiamondArm_Left"]

FLOATS = (["AnimSpeed", "Hip_Move_UD", "DurationIK", "DurationInOut", "TransitionTime",
           "Tension_Head", "Tension_Head_R", "Tension_Head_L", "Tension_Chest", "Tension_Shoulder_Right",
           "Tension_Wrist", "Tension_Hip_Right", "Tension_Knee_Right", "Tension_Ankle_Right",
           "Tension_Hip_Left", "Tension_Knee_Left", "Tension_Ankle_Left", "Tension_Body",
           "Tension_Elbow", "Tension_Special", "Tension_Shoulder_Left"]
          + ["Tension_" + n for n in LAYER_TENSIONS]
          + [j + s for j in JOINTS for s in ("_FE", "_Side", "_Rotate")])
FLOAT_DEFAULTS = {"AnimSpeed": 1.0, "DurationIK": 5.0, "DurationInOut": 0.5, "TransitionTime": 1.0}
BOOLS = ["Speak", "CamFollow", "AB_Left", "AB_Right", "AB_Left_Standing", "AB_Right_Standing", "AU_Left", "AU_Right"]
TRIGGERS = (STANDING_ANCHORS + FLOOR_ANCHORS_2 + FLOOR_ANCHORS_3
            + ["AnchorRest", "HeadRest", "Hip_Move", "Tension", "EndSeq", "Start", "AnchorRes_nt", "End",
               "FingersTriggerEnd", "Tension_R", "Tension_L"]
            + ["Tension_CatLean", "Tension_CatCat", "Tension_CatCow", "Tension_Child", "Tension_PlankLean",
               "Tension_Squat"]
            + ["Tension_" + n for n in POSTURE_TENSIONS] + SIT_LIFTS + DIAMOND_ARMS + GREETINGS
            + [j + s for j in JOINTS for s in ("", "_S", "_R")])


def state(name, length=1.0, loop=False, behaviours=(), events=(), weight=None, speed_parameter=None):
    s = {"name": name, "length": length}
    if loop:
        s["loop"] = True
    if speed_parameter:
        s["speedParameter"] = speed_parameter
    if weight is not None:
        s["layerWeight"] = {"to": weight[0], "duration": weight[1]}
    if behaviours:
        s["behaviours"] = [b if isinstance(b, dict) else {"type": b} for b in behaviours]
    if events:
        s["events"] = list(events)
    return s


def go(frm, to, conditions=(), duration=0.25, exit_time=None):
    t = {"from": frm, "to": to, "duration": duration, "conditions": list(conditions)}
    if exit_time is not None:
        t["exitTime"] = exit_time
    return t


def trig(name):
    return {"parameter": name, "mode": "If"}


def flag(name, on=True):
    return {"parameter": name, "mode": "If" if on else "IfNot"}


def above(name, threshold):
    return {"parameter": name, "mode": "Greater", "threshold": threshold}


def layer(index, name, states, transitions, weight=1.0, default=None):
    return {"index": index, "name": name, "weight": weight, "defaultState": default or states[0]["name"],
            "states": states, "transitions": transitions}


def base_layer():
    states = [state("Intro", 2.0, loop=True, behaviours=["RestBehaviour"]),
              state("Standing_Zero", 2.0, loop=True, behaviours=["RestBehaviour"]),
              state("Zero1", 0.5, behaviours=["AnchorStateBehaviour", "RestBehaviour"]),
              state("Zero2", 0.5, behaviours=["AnchorStateBehaviour", "RestBehaviour"]),
              state("Goodbye", 3.0, behaviours=["RestBehaviour"]),
              state("EndSeq", 0.5, behaviours=["State4_TriggerBehaviour"])]
    tr = [go("Intro", "Standing_Zero", [trig("Start")], 0.5),
          go("Standing_Zero", "Goodbye", [trig("End")], 0.5),
          go("Goodbye", "Standing_Zero", exit_time=1.0, duration=0.5),
          # The last pose fires "AnchorRest" and "EndSeq" together: rest first, then end.
          go("Zero1", "EndSeq", [trig("EndSeq")], 0.25),
          go("Zero2", "EndSeq", [trig("EndSeq")], 0.25),
          go("Standing_Zero", "EndSeq", [trig("EndSeq")], 0.25),
          go("Zero1", "Standing_Zero", exit_time=1.0, duration=0.1),
          go("Zero2", "Standing_Zero", exit_time=1.0, duration=0.1),
          go("EndSeq", "Standing_Zero", exit_time=1.0, duration=0.25)]
    pose = ["AnchorPoseBehaviour"]
    for anchor in STANDING_ANCHORS:
        states.append(state(anchor, 1.5, behaviours=pose + ["State1_TriggerBehaviour"], speed_parameter="AnimSpeed"))
        tr.append(go("Standing_Zero", anchor, [trig(anchor)], 0.5))
        tr.append(go(anchor, "Zero1", [trig("AnchorRest")], 0.5))
        tr.append(go(anchor, "Zero1", [trig("AnchorRes_nt")], 0.5))
    # Standing variants the sequencer looks for before it walks into an anchor again.
    states += [state("Hip_Squat", 1.5, behaviours=["PoseBehaviour"]),
               state("LungeLeft_Forward", 1.5, behaviours=["PoseBehaviour"]),
               state("Lunge_Left_Rise", 1.5, behaviours=["RestBehaviour"])]
    tr += [go("Standing", "Hip_Squat", [trig("Tension_Squat")], 0.5),
           go("Lunge Left", "LungeLeft_Forward", [above("Tension_Lunge", 0.0)], 0.5),
           go("LungeLeft_Forward", "Lunge_Left_Rise", [trig("HeadRest")], 0.5)]
    for variant in ["Hip_Squat", "LungeLeft_Forward", "Lunge_Left_Rise"]:
        tr.append(go(variant, "Zero1", [trig("AnchorRes_nt")], 0.5))
        tr.append(go(variant, "Zero1", [trig("AnchorRest")], 0.5))
    for anchor in FLOOR_ANCHORS_2 + FLOOR_ANCHORS_3:
        clearer = "State2_TriggerBehaviour" if anchor in FLOOR_ANCHORS_2 else "State3_TriggerBehaviour"
        states.append(state(anchor, 2.0, behaviours=pose + [clearer], speed_parameter="AnimSpeed"))
        tr.append(go("Standing_Zero", anchor, [trig(anchor)], 0.75))
        tr.append(go(anchor, "Zero2", [trig("AnchorRest")], 0.75))
    # Cat and plank: the hands go on the floor by inverse kinematics in these states.
    states += [state("CatPose", 1.0, loop=True),
               state("CatPose 0", 0.5),
               state("CatPose_Zero", 1.0, loop=True, behaviours=["RestBehaviour"]),
               state("CatLean 0", 1.5, behaviours=["StateCat_TriggerBehaviour", "PoseBehaviour"]),
               state("CatCat 0", 1.5, behaviours=["StateCat_TriggerBehaviour", "PoseBehaviour"]),
               state("CatCow 0", 1.5, behaviours=["StateCat_TriggerBehaviour", "PoseBehaviour"]),
               state("Hip_Child", 1.5, behaviours=["StateCat_TriggerBehaviour", "PoseBehaviour"]),
               state("Plank 0", 0.5),
               state("Plank_Zero", 1.0, loop=True, behaviours=["RestBehaviour"]),
               state("PlankLean 0", 1.5, behaviours=["State2_TriggerBehaviour", "PoseBehaviour"]),
               state("KneeSit_Zero", 1.0, loop=True, behaviours=["RestBehaviour"]),
               state("LSit_Zero", 1.0, loop=True, behaviours=["RestBehaviour"])]
    tr += [go("Cat", "CatPose", exit_time=1.0, duration=0.25),
           go("CatPose", "CatPose 0", [trig("HeadRest")], 0.25),
           go("CatPose 0", "CatPose_Zero", exit_time=1.0, duration=0.25),
           go("CatPose", "CatLean 0", [trig("Tension_CatLean")], 0.5),
           go("CatPose", "CatCat 0", [trig("Tension_CatCat")], 0.5),
           go("CatPose", "CatCow 0", [trig("Tension_CatCow")], 0.5),
           go("CatPose", "Hip_Child", [trig("Tension_Child")], 0.5),
           go("Knee Sit", "Hip_Child", [trig("Tension_Child")], 0.5),
           go("CatPose_Zero", "Cat", [trig("Cat")], 0.5),
           go("CatPose_Zero", "Zero2", [trig("AnchorRest")], 0.75),
           go("Plank", "Plank 0", [trig("HeadRest")], 0.25),
           go("Plank", "PlankLean 0", [trig("Tension_PlankLean")], 0.5),
           go("Plank 0", "Plank_Zero", exit_time=1.0, duration=0.25),
           go("Plank_Zero", "Plank", [trig("Plank")], 0.5),
           go("Plank_Zero", "Zero2", [trig("AnchorRest")], 0.75),
           go("Knee Sit", "KneeSit_Zero", [trig("HeadRest")], 0.5),
           go("KneeSit_Zero", "Knee Sit", [trig("Knee Sit")], 0.5),
           go("KneeSit_Zero", "Zero2", [trig("AnchorRest")], 0.75),
           go("L Sit", "LSit_Zero", [trig("HeadRest")], 0.5),
           go("LSit_Zero", "L Sit", [trig("L Sit")], 0.5),
           go("LSit_Zero", "Zero2", [trig("AnchorRest")], 0.75)]
    for variant, home in [("CatLean 0", "CatPose_Zero"), ("CatCat 0", "CatPose_Zero"),
                          ("CatCow 0", "CatPose_Zero"), ("Hip_Child", "CatPose_Zero"),
                          ("PlankLean 0", "Plank_Zero")]:
        tr.append(go(variant, home, [trig("AnchorRes_nt")], 0.5))
        tr.append(go(variant, "Zero2", [trig("AnchorRest")], 0.75))
    return layer(0, "Base", states, tr, default="Intro")


def joint_layer(index, joint):
    states = [state("Zero", 1.0, loop=True, behaviours=["RestBehaviour"])]
    tr = []
    for suffix in ("", "_S", "_R"):
        name = joint + suffix
        states.append(state(name, 1.0, behaviours=["PoseBehaviour"], speed_parameter="AnimSpeed"))
        tr.append(go("Any", name, [trig(name)], 0.5))
        tr.append(go(name, "Zero", [trig("HeadRest")], 0.5))
    return layer(index, "Head" if joint == "Neck" else joint, states, tr)


def ik_tension_layer(index, name, value, reached, fire, threshold):
    states = [state("Zero", 1.0, loop=True, behaviours=["RestBehaviour"]),
              state(reached, 1.0, loop=True, behaviours=["TensionTransitionIn", "PoseBehaviour", "TensionIKOut"]),
              state("Zero_Out", 1.0, behaviours=[{"type": "TensionTransitionOut", "option": 0}])]
    tr = []
    if name == "Tension_Chest":
        # Reaching the feet in the straddle sit (points 38 and 39) has its own clip.
        states += [state("Tension_StraddleSit", 1.0, behaviours=["TensionTransitionIn"]),
                   state("Tension_StraddleSit 0", 1.0, loop=True, behaviours=["PoseBehaviour"])]
        tr += [go("Zero", "Tension_StraddleSit", [trig(fire), above(value, 37.5)], 0.25),
               go("Tension_StraddleSit", "Tension_StraddleSit 0", exit_time=1.0, duration=0.1),
               go("Tension_StraddleSit 0", "Zero_Out", [trig("HeadRest")], 0.25)]
    tr += [go("Zero", reached, [trig(fire), above(value, threshold)], 0.25),
           go(reached, "Zero_Out", [trig("HeadRest")], 0.25),
           go(reached, "Zero_Out", [trig("AnchorRest")], 0.25),
           go("Zero_Out", "Zero", exit_time=1.0, duration=0.1)]
    return layer(index, name, states, tr, weight=0.0)


def flag_layer(index, name, flags):
    states = [state("Zero", 1.0, loop=True)]
    tr = []
    for f in flags:
        states.append(state(f, 1.0, loop=True))
        tr.append(go("Zero", f, [flag(f)], 0.3))
        tr.append(go(f, "Zero", [flag(f, False)], 0.3))
    return layer(index, name, states, tr)


def trigger_layer(index, name, triggers, weight=1.0, behaviours=("PoseBehaviour",)):
    states = [state("Zero", 1.0, loop=True, behaviours=["RestBehaviour"])]
    tr = []
    for t in triggers:
        states.append(state(t, 1.0, behaviours=list(behaviours)))
        tr.append(go("Zero", t, [trig(t)], 0.3))
        tr.append(go(t, "Zero", [trig("HeadRest")], 0.3))
        tr.append(go(t, "Zero", [trig("AnchorRest")], 0.3))
    return layer(index, name, states, tr, weight=weight)


def layer_tension_layer(index, tension):
    value = "Tension_" + tension
    states = [state("Zero", 1.0, loop=True),
              state(value, 1.0, loop=True, behaviours=[{"type": "TensionTransitionInNew", "duration": 0.5},
                                                       "PoseBehaviour", "LayerBehaviour"]),
              state("Zero_Out", 0.5, behaviours=["TensionTransitionOutNew"])]
    tr = [go("Zero", value, [trig("Tension"), above(value, 0.0)], 0.25),
          go(value, "Zero_Out", [trig("HeadRest")], 0.25),
          go(value, "Zero_Out", [trig("AnchorRest")], 0.25),
          go("Zero_Out", "Zero", exit_time=1.0, duration=0.1)]
    return layer(index, value, states, tr, weight=0.0)


def greetings_layer(index):
    # Weight 0 at rest; a greeting fades the layer in, and its end fades it out again, which is
    # what the routine opening waits for.
    states = [state("Greeting_Idle", 1.0, loop=True),
              state("Greeting_End", 0.5, weight=(0.0, 0.5))]
    tr = [go("Greeting_End", "Greeting_Idle", exit_time=1.0, duration=0.0)]
    for code, trigger in GREETING_CODES.items():
        name = trigger[:-len("Trigger")]
        events = [{"time": 0.0, "function": "LoadIntroAudio", "int": code},
                  {"time": 3.0, "function": "EndIntro"}]
        states.append(state(name, 3.5, weight=(1.0, 0.25), events=events))
        tr.append(go("Greeting_Idle", name, [trig(trigger)], 0.25))
        tr.append(go(name, "Greeting_End", exit_time=1.0, duration=0.25))
        if trigger in FINGER_GREETINGS:
            tr.append(go(name, "Greeting_End", [trig("FingersTriggerEnd")], 0.25))
    return layer(index, "Greetings", states, tr, weight=0.0)


def blink_layer(index):
    events = [{"time": 3.6, "function": "BlinkAnimationFrame", "float": 100.0},
              {"time": 3.75, "function": "BlinkAnimationFrame", "float": 0.0}]
    return layer(index, "Blink", [state("Blink", 4.0, loop=True, events=events)], [])


def build():
    layers = {0: base_layer(), 1: joint_layer(1, "Neck"), 2: joint_layer(2, "Chest")}
    for i, joint in zip([4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 16],
                        ["Shoulder_Left", "Shoulder_Right", "Elbow", "Hip_Left", "Hip_Right", "Knee_Left",
                         "Knee_Right", "Ankle_Left", "Ankle_Right", "Toe_Left", "Toe_Right"]):
        layers[i] = joint_layer(i, joint)
    for row in IK_TENSION_LAYERS:
        layers[row[0]] = ik_tension_layer(*row)
    layers[26] = trigger_layer(26, "Hip_Move", ["Hip_Move"])
    layers[27] = flag_layer(27, "Speak", ["Speak"])
    layers[28] = flag_layer(28, "ArmsBehindBack", ["AB_Left", "AB_Right"])
    layers[29] = flag_layer(29, "ArmsBehindBackStanding", ["AB_Left_Standing", "AB_Right_Standing"])
    layers[30] = flag_layer(30, "ArmsUp", ["AU_Left", "AU_Right"])
    for i, tension in enumerate(LAYER_TENSIONS):
        layers[31 + i] = layer_tension_layer(31 + i, tension)
    layers[41] = trigger_layer(41, "HipUp", ["Tension_" + n for n in POSTURE_TENSIONS],
                               behaviours=("State3_TriggerBehaviour", "PoseBehaviour"))
    layers[42] = trigger_layer(42, "SitLifts", SIT_LIFTS, behaviours=("State3_TriggerBehaviour", "PoseBehaviour"))
    layers[43] = trigger_layer(43, "DiamondArms", DIAMOND_ARMS, behaviours=("State3_TriggerBehaviour",))
    layers[44] = flag_layer(44, "CamFollow", ["CamFollow"])
    layers[45] = blink_layer(45)
    for i in range(46, 74):
        if i not in layers:
            layers[i] = layer(i, "Spare %d" % i, [state("Empty", 1.0, loop=True)], [], weight=0.0)
    layers[74] = greetings_layer(74)
    parameters = ([{"name": f, "type": "Float", "default": FLOAT_DEFAULTS.get(f, 0.0)} for f in FLOATS]
                  + [{"name": b, "type": "Bool", "default": False} for b in BOOLS]
                  + [{"name": t, "type": "Trigger"} for t in TRIGGERS])
    names = [p["name"] for p in parameters]
    assert len(names) == len(set(names)), "a parameter is declared twice"
    return {"name": "CoachController", "parameters": parameters, "layers": [layers[i] for i in range(75)]}


if __name__ == "__main__":
    with open(OUT, "w") as f:
        json.dump(build(), f, indent=1)
        f.write("\n")
