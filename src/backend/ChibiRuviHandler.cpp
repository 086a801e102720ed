/*
 * Loads the guide flows into the shared ChibiRuviData, picks the one a screen should play and
 * posts the ids a user has seen. A load replaces the whole list. Picking sends no request: it goes
 * through that list in the server's order and passes over flows found in the stored ids of the
 * signed-in e-mail or in the visited ids of the process. So a load has to succeed before a pick
 * can find a flow. The handler reads both id lists but adds to neither.
 */
#include "backend/ChibiRuviHandler.h"

#include "backend/AccountTypeData.h"
#include "backend/ChibiRuviData.h"
#include "backend/ChibiRuviRecords.h"
#include "backend/ProfileData.h"
#include "platform/wiring/DiContainer.h"
#include "platform/base/JsonRecord.h"
#include "platform/store/PlayerPrefs.h"
#include "shell/model/Strings.h"

#include <algorithm>

namespace {

bool Contains(const std::vector<int>& ids, int id) { return std::find(ids.begin(), ids.end(), id) != ids.end(); }

// A field added to ChibiRuviPhr keeps its default until it is read here too, and the key must
// match the answer's spelling, which mixes camel case and underscores.
ChibiRuviPhr ReadPhrase(const platform::JsonNode& node) {
    ChibiRuviPhr phrase;
    phrase.id = node["id"].AsInt();
    phrase.text_1 = node["text_1"].AsString();
    phrase.text_2 = node["text_2"].AsString();
    phrase.text_3 = node["text_3"].AsString();
    phrase.body = node["body"].AsString();
    phrase.head = node["head"].AsString();
    phrase.arm = node["arm"].AsString();
    phrase.hand = node["hand"].AsString();
    phrase.eye = node["eye"].AsString();
    phrase.mouth = node["mouth"].AsString();
    phrase.headRot = node["headRot"].AsString();
    phrase.armRot = node["armRot"].AsString();
    phrase.handRot = node["handRot"].AsString();
    phrase.chibiRuviPos = node["chibiRuviPos"].AsInt();
    phrase.chibiRuviSide = node["chibiRuviSide"].AsInt();
    phrase.balloon = node["balloon"].AsString();
    phrase.balloonPos = node["balloonPos"].AsInt();
    phrase.repeatOnNextLogin = node["repeatOnNextLogin"].AsString();
    phrase.background = node["background"].AsString();
    phrase.audio = node["audio"].AsString();
    phrase.screenName = node["screenName"].AsString();
    phrase.optBtn = node["optBtn"].AsInt();
    phrase.optBtnDest = node["optBtnDest"].AsString();
    phrase.optBtnTxt = node["optBtnTxt"].AsString();
    phrase.position = node["position"].AsInt();
    phrase.timeout = node["timeout"].AsInt();
    phrase.updated_at = node["updated_at"].AsString();
    phrase.delay = node["delay"].AsFloat();
    phrase.is_streak_chibi = node["is_streak_chibi"].AsInt();
    phrase.account_type = node["account_type"].AsInt();
    return phrase;
}

// Phrases keep the order of the answer. That order matters, because the streak test and the
// account type test look at the first phrase only.
ChibiRuviMsg ReadFlow(const platform::JsonNode& node) {
    ChibiRuviMsg flow;
    flow.screen = node["screen"].AsString();
    flow.funnel = node["funnel"].AsInt();
    flow.chibi_flow_id = node["chibi_flow_id"].AsInt();
    flow.forced = node["forced"].AsBool();
    for (const platform::JsonNode& phrase : node["phrases"].Elements()) flow.phrases.push_back(ReadPhrase(phrase));
    return flow;
}

} // namespace

// The base must come first: it resolves the profile and account type data that the methods below
// use unchecked.
void ChibiRuviHandler::Construct(platform::DiContainer& container) {
    ConnectorBase::Construct(container);
    _chibiRuviData = container.Resolve<ChibiRuviData>();
}

// All account types other than guest are folded into 1, so a flow whose first phrase carries 2,
// for example, is never picked.
int ChibiRuviHandler::FlowAccountType() const {
    return _accountTypeData->AccountType == AccountTypeData::Guest ? AccountTypeData::Guest : 1;
}

// ---- flows ----

void ChibiRuviHandler::GetChibiRuvis() {
    SendPost("api/chibi/flow", "", AuthorizedHeaders(), [this](const Answer& answer) { OnFlowsAnswer(answer); });
}

bool ChibiRuviHandler::FlowServiceAnswered(const Answer& answer, const FlowsCallback& slot) {
    // On a failure what was loaded before stays: an answer that never came says nothing about it.
    return ErrorsPayloadReady(answer, [&slot](const std::string& text) { Tell(slot, false, text); });
}

void ChibiRuviHandler::OnFlowsAnswer(const Answer& answer) {
    if (!FlowServiceAnswered(answer, OnGetGetChibiRuvisResponse)) return;
    std::vector<ChibiRuviMsg> flows;
    for (const platform::JsonNode& node : answer.Root["messages"].Elements()) {
        ChibiRuviMsg flow = ReadFlow(node);
        // Streak flows are played by the streak popups, not by the guide.
        if (!flow.phrases.empty() && flow.phrases.front().is_streak_chibi == 1) continue;
        // A flow without phrases is kept here; GetChibiRuvi is what passes over it.
        flows.push_back(std::move(flow));
    }
    // The list is built aside and moved in whole, so if reading ends early with JsonHandlingEnded,
    // the flows loaded before are still in place.
    _chibiRuviData->messages = std::move(flows);
    // Set even when the answer held no flows, which tells "loaded, but none" apart from "not
    // loaded yet".
    _chibiRuviData->gotChibies = true;
    Tell(OnGetGetChibiRuvisResponse, true, "");
}

// ---- picking a flow ----

std::vector<int> ChibiRuviHandler::ShownFlows() const {
    const std::string key = Strings::UserKey(Strings::ChibiRuviOnNextLogin, _profileData->email);
    if (!platform::PlayerPrefs::HasKey(key)) return {};
    const platform::JsonNode stored = platform::JsonNode::Parse(platform::PlayerPrefs::GetString(key));
    // Not an object: a damaged preference, read as no flows shown (and never as the end of a handling).
    if (!stored.IsObject()) return {};
    // A stored {"list":[4,9]} gives the ids 4 and 9.
    std::vector<int> ids;
    for (const platform::JsonNode& id : stored["list"].Elements()) ids.push_back(id.AsInt());
    return ids;
}

// Nothing is marked as shown here: the same query finds the same flow again until its id gets into
// one of the two lists or the flows are replaced.
void ChibiRuviHandler::GetChibiRuvi(const std::string& scr, bool forced) {
    chibiDataScr = scr;
    // The screen name is copied because the slot may change the string scr refers to.
    const auto tell = [this, screen = scr](bool found, int flowId) {
        if (OnChibiRuviResponse) OnChibiRuviResponse(found, screen, flowId);
    };
    const std::vector<ChibiRuviMsg>& flows = _chibiRuviData->messages;
    if (flows.empty()) {
        tell(false, -1);
        return;
    }
    const std::vector<int> shown = ShownFlows();
    const std::vector<int>& visited = _chibiRuviData->VisitedNotForcedRuvis;
    const int accountType = FlowAccountType();
    for (const ChibiRuviMsg& flow : flows) {
        // The forced flag must be equal, so a screen that accepts both kinds has to ask twice. The
        // empty test has to stand before front(). Example: with forced false, flow 4 already
        // visited, flow 7 forced and flow 9 matching in everything, 9 is told.
        if (Contains(visited, flow.chibi_flow_id) || flow.screen != scr || flow.forced != forced ||
            flow.phrases.empty() || Contains(shown, flow.chibi_flow_id) ||
            flow.phrases.front().account_type != accountType)
            continue;
        const int id = flow.chibi_flow_id; // the slot may replace the flows
        tell(true, id);
        return;
    }
    tell(false, -1);
}

// Only the stored ids go. A flow in VisitedNotForcedRuvis is still passed over until the process
// ends.
void ChibiRuviHandler::ChibiClear() {
    platform::PlayerPrefs::DeleteKey(Strings::UserKey(Strings::ChibiRuviOnNextLogin, _profileData->email));
}

// ---- seen report ----

void ChibiRuviHandler::SendVisitedRuvi(const std::vector<int>& visitedScreensIds) {
    const ChibiRuviDataSend send{visitedScreensIds};
    SendPost("api/chibi/user_seen", platform::ToJson(send), AuthorizedHeaders(),
             [this](const Answer& answer) { OnSeenAnswer(answer); });
}

// Success changes no local list; the slot is merely told.
void ChibiRuviHandler::OnSeenAnswer(const Answer& answer) {
    if (!FlowServiceAnswered(answer, OnSendVisitedRuvi)) return;
    Tell(OnSendVisitedRuvi, true, "");
}
