/*
 * Holds two fixed tables for the hand anchors: how many points each tension code has, and which
 * scene objects serve the named ones. IkControl::Awake sizes its hand and hint lists by
 * PointCount, then SetInitData looks up the names from Rows and stores each object under code - 1
 * and point - 1. That store has no range check, so a row's code must lie in 1 to CodeCount and its
 * point in 1 to PointCount(code). A row for a new highest point therefore needs the count raised
 * with it.
 */
#include "motion/IkAnchorTable.h"

namespace {

// The value at index i belongs to code i + 1, so the order carries the meaning. CodeCount fixes
// the size: too many values do not compile, while too few are filled up with 0 and leave the last
// codes without points. A count is the highest point number, not the number of rows: code 4 has 8
// points but rows for 1, 2, 3, 4, 6 and 7, and code 31 has 110 points and no row. Points without a
// row keep empty targets and hints in IkControl.
constexpr std::array<int, IkAnchorTable::CodeCount> PointCounts{
    6, 6, 0, 8, 39, 1, 6, 0, 4, 0, 1, 5, 3, 10, // codes 1 to 14
    1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, // codes 15 to 29
    2, 110, 31, 28, 21, 2, 1, 1,                 // codes 30 to 37
};

} // namespace

// Points count from 1, so the result is also the highest valid point. IkControl's tensionExistLeft
// and tensionExistRight judge codes 5 and 14 by this number alone.
int IkAnchorTable::PointCount(int code) {
    // Must come before the lookup: code 0 would give index -1, and code 38 an index one past the
    // end. A result of 0 does not prove a bad code, since codes 3, 8 and 10 have no points either.
    if (code < 1 || code > CodeCount) return 0;
    return PointCounts[code - 1];
}

// A row may serve one hand (4/1, right), both (5/6) or neither: 5/5 names two hints and no target,
// so IkControl places no hand for it. PlaceHand uses a hint together with the target of the same
// side, so the right hint of 5/18, which has a left target alone, has no effect there. Different
// points may share objects: 5/23 repeats the names of 5/1, and 5/24 those of 5/2.
const std::vector<IkAnchorTable::Row>& IkAnchorTable::Rows() {
    // Code, point, right-hand target, left-hand target, right elbow hint, left elbow hint. Some rows pair a
    // target with a hint named for the other side; the model is built to these names as they stand.
    static const std::vector<Row> rows{
        {1, 1, "", "AnchorIK_L_Head_Back 1", "", "AnchorIK_UPV_L_Head_Back 1"},
        {1, 2, "", "AnchorIK_L_Head_Front 1", "", "AnchorIK_UPV_L_Head_Front 1"},
        {1, 3, "", "AnchorIK_L_Head_SideL 1", "", "AnchorIK_UPV_L_Head_SideL 1"},
        {1, 4, "AnchorIK_R_Head_Back", "", "AnchorIK_UPV_R_Head_Back", ""},
        {1, 5, "AnchorIK_R_Head_Front", "", "AnchorIK_UPV_R_Head_Front", ""},
        {1, 6, "AnchorIK_R_Head_SideR", "", "AnchorIK_UPV_R_Head_SideR", ""},
        {4, 1, "AnchorIK_L_ForeArm_R", "", "", ""},
        {4, 2, "AnchorIK_L_ForeArm_R1", "", "AnchorIK_UPV_L_ForeArm_R1", ""},
        {4, 3, "", "AnchorIK_R_ForeArm_L2", "", ""},
        {4, 4, "", "AnchorIK_R_ForeArm1_L3", "", "AnchorIK_UPV_R_ForeArm1_L3"},
        {4, 6, "AnchorIK_L_ForeArm_R2", "", "", ""},
        {4, 7, "", "AnchorIK_R_ForeArm_L4", "", ""},
        {5, 1, "", "AnchorIK_R_ChestFront_L", "AnchorIK_UPV_R_ChestFront 1", "AnchorIK_UPV_L_ChestFront"},
        {5, 2, "AnchorIK_L_ChestFront_R", "", "AnchorIK_UPV_R_ChestFront", "AnchorIK_UPV_L_ChestFront 1"},
        {5, 3, "", "AnchorIK_R_ChestUp_L", "AnchorIK_UPV_R_ChestUp", "AnchorIK_UPV_R_ChestUp_L"},
        {5, 4, "AnchorIK_L_ChestUp_R", "", "AnchorIK_UPV_L_ChestFront 2", "AnchorIK_UPV_L_ChestUp"},
        {5, 5, "", "", "AnchorIK_UPV_R_ChestBack", "AnchorIK_UPV_L_ChestBack"},
        {5, 6, "AnchorIK_R_ChestPrayer", "AnchorIK_L_ChestPrayer", "AnchorIK_UPV_R_ChestPrayer 1", "AnchorIK_UPV_L_ChestPrayer 1"},
        {5, 7, "AnchorIK_L_WristPalmUp_R", "AnchorIK_L_WristPalmUp_L", "AnchorIK_UPV_L_WristPalmUp_R", "AnchorIK_UPV_L_WristPalmUp_L"},
        {5, 8, "AnchorIK_R_WristPalmUp_R", "AnchorIK_R_WristPalmUp_L", "AnchorIK_UPV_R_WristPalmUp_R", "AnchorIK_UPV_R_WristPalmUp_L"},
        {5, 9, "AnchorIK_L_WristPalmDown_R", "AnchorIK_L_WristPalmDown_L", "AnchorIK_UPV_L_WristPalmDown_R", "AnchorIK_UPV_L_WristPalmDown_L"},
        {5, 10, "AnchorIK_R_WristPalmDown_R", "AnchorIK_R_WristPalmDown_L", "AnchorIK_UPV_R_WristPalmDown_R", "AnchorIK_UPV_R_WristPalmDown_L"},
        {5, 11, "AnchorIK_L_WristThumbUp_R", "AnchorIK_L_WristThumbUp_L", "AnchorIK_UPV_L_WristThumbUp_R", "AnchorIK_UPV_L_WristThumbUp_L"},
        {5, 12, "AnchorIK_R_WristThumbUp_R", "AnchorIK_R_WristThumbUp_L", "AnchorIK_UPV_R_WristThumbUp_R", "AnchorIK_UPV_R_WristThumbUp_L"},
        {5, 13, "AnchorIK_L_WristThumbDown_R", "AnchorIK_L_WristThumbDown_L", "AnchorIK_UPV_L_WristThumbDown_R", "AnchorIK_UPV_L_WristThumbDown_L"},
        {5, 14, "AnchorIK_R_WristThumbDown_R", "AnchorIK_R_WristThumbDown_L", "AnchorIK_UPV_R_WristThumbDown_R", "AnchorIK_UPV_R_WristThumbDown_L"},
        {5, 16, "AnchorIK_L_Wrist_Tip_R", "AnchorIK_L_Wrist_Tip_L", "AnchorIK_UPV_L_Wrist_Tip_R", "AnchorIK_UPV_L_Wrist_Tip_L"},
        {5, 17, "AnchorIK_R_Wrist_Tip_R", "AnchorIK_R_Wrist_Tip_L", "AnchorIK_UPV_R_Wrist_Tip_R", "AnchorIK_UPV_R_Wrist_Tip_L"},
        {5, 18, "", "AnchorIK_L_ChestBack2_1", "AnchorIK_UPV_R_ChestBack2", "AnchorIK_UPV_L_ChestBack2"},
        {5, 19, "AnchorIK_R_ChestBack3_1", "", "AnchorIK_UPV_R_ChestBack3", "AnchorIK_UPV_L_ChestBack3"},
        {5, 20, "AnchorIK_R_ChestPrayerInv", "AnchorIK_L_ChestPrayerInv", "AnchorIK_UPV_R_ChestPrayerInv 1", "AnchorIK_UPV_L_ChestPrayerInv 1"},
        {5, 23, "", "AnchorIK_R_ChestFront_L", "AnchorIK_UPV_R_ChestFront 1", "AnchorIK_UPV_L_ChestFront"},
        {5, 24, "AnchorIK_L_ChestFront_R", "", "AnchorIK_UPV_R_ChestFront", "AnchorIK_UPV_L_ChestFront 1"},
        {5, 38, "AnchorIK_R_Foot9", "AnchorIK_L_Foot9", "AnchorIK_UPV_R_Foot9", "AnchorIK_UPV_L_Foot9"},
        {5, 39, "AnchorIK_R_Foot10", "AnchorIK_L_Foot10", "AnchorIK_UPV_R_Foot10", "AnchorIK_UPV_L_Foot10"},
        {6, 1, "AnchorIK_R_Thigh", "", "AnchorIK_UPV_R_Thigh", ""},
        {7, 1, "AnchorIK_R_Foot1", "", "AnchorIK_UPV_R_Foot1", ""},
        {7, 2, "AnchorIK_R_Foot2", "", "AnchorIK_UPV_R_Foot2", ""},
        {7, 3, "AnchorIK_R_Foot3", "", "AnchorIK_UPV_R_Foot3", ""},
        {7, 4, "AnchorIK_R_Foot4", "", "AnchorIK_UPV_L_Foot4", ""},
        {7, 5, "AnchorIK_R_Foot5", "", "AnchorIK_UPV_L_Foot5", ""},
        {7, 6, "AnchorIK_R_Foot7", "", "AnchorIK_UPV_L_Foot7", ""},
        {9, 1, "AnchorIK_R_Knee1", "", "AnchorIK_UPV_R_Knee1", ""},
        {9, 2, "AnchorIK_R_Knee2", "", "AnchorIK_UPV_R_Knee2", ""},
        {9, 3, "AnchorIK_L_Knee3", "", "AnchorIK_UPV_L_Knee3", ""},
        {9, 4, "AnchorIK_R_Knee4", "", "AnchorIK_UPV_R_Knee4", ""},
        {11, 1, "", "AnchorIK_L_Thigh", "", "AnchorIK_UPV_L_Thigh"},
        {12, 1, "", "AnchorIK_L_Foot1", "", "AnchorIK_UPV_L_Foot1"},
        {12, 2, "", "AnchorIK_L_Foot2", "", "AnchorIK_UPV_L_Foot2"},
        {12, 3, "", "AnchorIK_L_Foot3", "", "AnchorIK_UPV_L_Foot3"},
        {12, 4, "", "AnchorIK_L_Foot6", "", "AnchorIK_UPV_L_Foot6"},
        {12, 5, "", "AnchorIK_L_Foot8", "", "AnchorIK_UPV_L_Foot8"},
        {13, 1, "", "AnchorIK_L_Knee1", "", "AnchorIK_UPV_L_Knee1"},
        {13, 2, "", "AnchorIK_L_Knee2", "", "AnchorIK_UPV_L_Knee2"},
        {13, 3, "", "AnchorIK_R_Knee3", "", "AnchorIK_UPV_R_Knee3"},
        {14, 1, "AnchorIK_R_CatHand", "", "AnchorIK_UPV_R_CatHand", ""},
        {14, 2, "", "AnchorIK_L_CatHand", "", "AnchorIK_UPV_L_CatHand"},
        {14, 3, "AnchorIK_R_PlankHand", "", "AnchorIK_UPV_R_PlankHand", ""},
        {14, 4, "", "AnchorIK_LPlankHand", "", "AnchorIK_UPV_L_PlankHand"},
        {14, 5, "AnchorIK_DoorPull_R", "AnchorIK_DoorPull_L", "AnchorIK_UPV_DoorPull_R", "AnchorIK_UPV_DoorPull_L"},
        {14, 8, "AnchorIK_R_CatNewHand", "AnchorIK_L_CatNewHand", "AnchorIK_UPV_R_CatNewHand", "AnchorIK_UPV_L_CatNewHand"},
        {14, 9, "", "AnchorIK_OnlyL_CatNewHand", "", "AnchorIK_UPV_OnlyL_CatNewHand"},
        {14, 10, "AnchorIK_OnlyR_CatNewHand", "", "AnchorIK_UPV_OnlyR_CatNewHand", ""},
    };
    // The static list is built on the first call and stays unchanged, so the reference remains
    // valid and two walks give the same order, which SetInitData relies on.
    return rows;
}
