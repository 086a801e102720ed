#include "BackendFixture.h"

#include "backend/ChibiRuviData.h"
#include "backend/ChibiRuviHandler.h"
#include "platform/store/PlayerPrefs.h"
#include "shell/model/Strings.h"

#include <optional>

namespace {

struct Pick {
    bool found = false;
    std::string scr;
    int flowId = 0;
};

ChibiRuviMsg Flow(int id, const std::string& screen, bool forced, int accountType = 1, int phrases = 1) {
    ChibiRuviMsg flow;
    flow.chibi_flow_id = id;
    flow.screen = screen;
    flow.forced = forced;
    for (int i = 0; i < phrases; ++i) {
        ChibiRuviPhr phrase;
        phrase.account_type = accountType;
        flow.phrases.push_back(phrase);
    }
    return flow;
}

const char* const FlowsAnswer = R"({"messages":[
  {"screen":"Home","funnel":2,"forced":1,"chibi_flow_id":11,"phrases":[
    {"id":1,"text_1":"Hi","text_2":"Hola","text_3":"Salut","mouth":"ChibiRuvi_MouthOpen","chibiRuviPos":"5",
     "chibiRuviSide":1,"balloonPos":3,"repeatOnNextLogin":"1","background":"0,0,0,128","audio":"hello",
     "screenName":"Settings","screenDest":"Challenge_New","optBtn":1,"optBtnTxt":"skip tour","optBtnDest":"Home",
     "timeout":4,"delay":0.5,"account_type":3,"is_streak_chibi":0,"active":1},
    {"id":2,"text_1":"Bye"}]},
  {"screen":"Home","forced":false,"chibi_flow_id":12,"phrases":[{"id":3,"is_streak_chibi":1}]},
  {"screen":"Settings","forced":"false","chibi_flow_id":13,"phrases":[]}
]})";

} // namespace

class ChibiRuviHandlerTest : public BackendFixture {
protected:
    void SetUp() override {
        BackendFixture::SetUp();
        _container.BindSingle<ChibiRuviData>();
        _container.BindSingle<ChibiRuviHandler>();
        _data = _container.Resolve<ChibiRuviData>();
        _guide = _container.Resolve<ChibiRuviHandler>();
        _guide->OnChibiRuviResponse = [this](bool found, const std::string& scr, int id) { _pick = Pick{found, scr, id}; };
        _guide->OnGetGetChibiRuvisResponse = [this](bool ok, const std::string& text) { _calls.push_back({ok, text, ""}); };
        _guide->OnSendVisitedRuvi = [this](bool ok, const std::string& text) { _calls.push_back({ok, text, ""}); };
        _profile->email = "ana@example.com";
        _accountType->AccountType = 1;
    }
    Pick Ask(const std::string& scr, bool forced) {
        _pick.reset();
        _guide->GetChibiRuvi(scr, forced);
        EXPECT_TRUE(_pick.has_value()) << "the query answers before it returns";
        return _pick.value_or(Pick{});
    }
    void StoreShown(const std::string& json) {
        platform::PlayerPrefs::SetString(Strings::UserKey(Strings::ChibiRuviOnNextLogin, _profile->email), json);
    }

    std::shared_ptr<ChibiRuviData> _data;
    std::shared_ptr<ChibiRuviHandler> _guide;
    std::optional<Pick> _pick;
    std::vector<SlotCall> _calls;
};

TEST_F(ChibiRuviHandlerTest, FlowsAnswerFillsTheFlowsInOrderWithoutStreakFlows) {
    RouteJson("POST", "/api/chibi/flow", FlowsAnswer);
    _guide->GetChibiRuvis();
    Settle();

    const auto sent = Received("POST", "/api/chibi/flow");
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].Body, "");
    EXPECT_EQ(sent[0].Header("Authorization"), "Bearer old-token");
    EXPECT_EQ(sent[0].Header("Accept"), "application/json");

    ASSERT_EQ(_calls.size(), 1u);
    EXPECT_TRUE(_calls[0].success);
    EXPECT_EQ(_calls[0].message, "");
    EXPECT_TRUE(_data->gotChibies);
    ASSERT_EQ(_data->messages.size(), 2u) << "the streak flow is left out, the flow without phrases stays";
    const ChibiRuviMsg& home = _data->messages[0];
    EXPECT_EQ(home.chibi_flow_id, 11);
    EXPECT_EQ(home.funnel, 2);
    EXPECT_TRUE(home.forced) << "a flag read by the flag rule";
    ASSERT_EQ(home.phrases.size(), 2u);
    const ChibiRuviPhr& first = home.phrases[0];
    EXPECT_EQ(first.text_2, "Hola");
    EXPECT_EQ(first.chibiRuviPos, 5);
    EXPECT_EQ(first.balloonPos, 3);
    EXPECT_EQ(first.repeatOnNextLogin, "1");
    EXPECT_EQ(first.background, "0,0,0,128");
    EXPECT_EQ(first.screenName, "Settings");
    EXPECT_EQ(first.screenDest, "") << "never filled";
    EXPECT_EQ(first.active, 0) << "never filled";
    EXPECT_EQ(first.optBtnTxt, "skip tour");
    EXPECT_EQ(first.timeout, 4);
    EXPECT_FLOAT_EQ(first.delay, 0.5f);
    EXPECT_EQ(first.account_type, 3);
    EXPECT_EQ(home.phrases[1].text_1, "Bye");
    EXPECT_EQ(_data->messages[1].chibi_flow_id, 13);
    EXPECT_FALSE(_data->messages[1].forced) << "the text \"false\" is false";
}

TEST_F(ChibiRuviHandlerTest, FailedFlowsAnswersKeepTheFlowsLoadedBefore) {
    struct Case {
        const char* name;
        loopback::Answer answer;
        std::optional<std::string> told; // empty: the slot is not told
        bool logged;
    };
    const Case cases[] = {
        {"errors", loopback::Answer::Json(R"({"errors":{"flow":["bad"]}})"), std::string(R"({"flow":["bad"]})"), true},
        {"unauthorized", loopback::Answer::Unauthorized(), std::nullopt, false},
        {"no connection", loopback::Answer::CloseBeforeStatus(), std::string(ConnectorBase::ConnectionFailedMessage), false},
        {"error page", loopback::Answer::ServerErrorPage(), std::string(ConnectorBase::ConnectionFailedMessage), false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        _calls.clear();
        Server().ClearRequests();
        _data->messages = {Flow(1, "Home", false)};
        _data->gotChibies = false;
        const int logoutsBefore = _logouts;
        Server().Route("POST", "/api/chibi/flow", c.answer);

        _guide->GetChibiRuvis();
        Settle();

        ASSERT_EQ(_data->messages.size(), 1u);
        EXPECT_FALSE(_data->gotChibies);
        EXPECT_EQ(Received("POST", "/api/log").size(), c.logged ? 1u : 0u);
        if (c.told) {
            ASSERT_EQ(_calls.size(), 1u);
            EXPECT_FALSE(_calls[0].success);
            EXPECT_EQ(_calls[0].message, *c.told);
            EXPECT_EQ(_logouts, logoutsBefore);
        } else {
            EXPECT_TRUE(_calls.empty());
            EXPECT_EQ(_logouts, logoutsBefore + 1);
        }
    }
}

TEST_F(ChibiRuviHandlerTest, PicksTheFirstUnseenFlowOfTheScreenForTheAccountType) {
    _data->messages = {Flow(1, "Home", true), Flow(2, "Home", false), Flow(3, "Home", false),
                       Flow(4, "Settings", false, 1, 0), Flow(5, "Settings", false, 3), Flow(6, "Settings", false)};

    Pick pick = Ask("Home", false);
    EXPECT_TRUE(pick.found);
    EXPECT_EQ(pick.scr, "Home");
    EXPECT_EQ(pick.flowId, 2);
    EXPECT_EQ(Ask("Home", true).flowId, 1) << "a forced query takes only forced flows";
    EXPECT_FALSE(Ask("home", false).found) << "screen names match exactly";

    _data->VisitedNotForcedRuvis.push_back(2);
    EXPECT_EQ(Ask("Home", false).flowId, 3);
    StoreShown(R"({"list":[3]})");
    pick = Ask("Home", false);
    EXPECT_FALSE(pick.found);
    EXPECT_EQ(pick.flowId, -1);
    EXPECT_EQ(_guide->chibiDataScr, "Home");

    EXPECT_EQ(Ask("Settings", false).flowId, 6) << "no phrases: never picked; account type 3: guests only";
    for (int registered : {0, 1, 2, 7}) {
        _accountType->AccountType = registered;
        EXPECT_EQ(Ask("Settings", false).flowId, 6) << "account type " << registered << " compares as 1";
    }
    _accountType->AccountType = AccountTypeData::Guest;
    EXPECT_EQ(Ask("Settings", false).flowId, 5);
}

TEST_F(ChibiRuviHandlerTest, ShownFlowsCanBePickedAgainAfterTheyAreCleared) {
    _data->messages = {Flow(8, "Home", false)};
    StoreShown(R"({"list":[8]})");
    EXPECT_FALSE(Ask("Home", false).found);

    _guide->ChibiClear();

    EXPECT_TRUE(Ask("Home", false).found);
}

TEST_F(ChibiRuviHandlerTest, DamagedShownListReadsAsEmpty) {
    _data->messages = {Flow(8, "Home", false)};
    for (const char* stored : {"", "not json", "[8]", R"({"list":"8"})", R"({"other":[8]})"}) {
        StoreShown(stored);
        EXPECT_TRUE(Ask("Home", false).found) << stored;
    }
}

TEST_F(ChibiRuviHandlerTest, QueryBeforeAnyFlowsRecordsTheScreenAndFindsNothing) {
    const Pick pick = Ask("Routine", false);
    EXPECT_FALSE(pick.found);
    EXPECT_EQ(pick.scr, "Routine");
    EXPECT_EQ(pick.flowId, -1);
    EXPECT_EQ(_guide->chibiDataScr, "Routine");
}

TEST_F(ChibiRuviHandlerTest, SeenReportSendsTheIdsAndTellsTheOutcome) {
    struct Case {
        const char* name;
        loopback::Answer answer;
        bool success;
        std::string text;
    };
    const Case cases[] = {
        {"accepted", loopback::Answer::Json("{}"), true, ""},
        {"errors", loopback::Answer::Json(R"({"errors":"unknown flow"})"), false, R"("unknown flow")"},
        {"no connection", loopback::Answer::CloseBeforeStatus(), false, ConnectorBase::ConnectionFailedMessage},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        _calls.clear();
        Server().ClearRequests();
        Server().Route("POST", "/api/chibi/user_seen", c.answer);

        _guide->SendVisitedRuvi({4, 7});
        Settle();

        const auto sent = Received("POST", "/api/chibi/user_seen");
        ASSERT_EQ(sent.size(), 1u) << "a report is never sent twice";
        EXPECT_EQ(sent[0].Body, R"({"chibi_flow_id":[4,7]})");
        EXPECT_EQ(sent[0].Header("Authorization"), "Bearer old-token");
        ASSERT_EQ(_calls.size(), 1u);
        EXPECT_EQ(_calls[0].success, c.success);
        EXPECT_EQ(_calls[0].message, c.text);
    }
}
