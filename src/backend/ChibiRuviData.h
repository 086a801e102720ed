#pragma once
#include <string>
#include <vector>

// One phrase of a coach-guide flow; every field comes from the answer key of the same name.
struct ChibiRuviPhr {
    int id = 0;
    std::string text_1;
    std::string text_2;
    std::string text_3;
    std::string body;
    std::string head;
    std::string arm;
    std::string hand;
    std::string eye;
    std::string mouth;
    std::string headRot;
    std::string armRot;
    std::string handRot;
    int chibiRuviPos = 0;
    int chibiRuviSide = 0;
    std::string balloon;
    int balloonPos = 0;
    std::string repeatOnNextLogin;
    std::string background;
    std::string audio;
    std::string screenName;
    std::string screenDest; // never filled
    int optBtn = 0;
    std::string optBtnDest;
    std::string optBtnTxt;
    int position = 0;
    int timeout = 0;
    int active = 0; // never filled
    std::string updated_at;
    float delay = 0.0f;
    int is_streak_chibi = 0;
    // Read on the first phrase only: the account type the flow is meant for.
    int account_type = 0;
};

// One coach-guide flow.
struct ChibiRuviMsg {
    std::string screen;
    int funnel = 0;
    bool forced = false;
    int chibi_flow_id = 0;
    std::vector<ChibiRuviPhr> phrases;
};

// The coach-guide flows of the last flows answer (one shared instance).
struct ChibiRuviData {
    std::vector<ChibiRuviMsg> messages;
    bool gotChibies = false;
    // Non-forced flows already asked for in this process; never cleared.
    std::vector<int> VisitedNotForcedRuvis;
};
