#pragma once
#include "backend/ConnectorBase.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

struct ChibiRuviData;

// The coach-guide flows: loads them into ChibiRuviData, picks the flow a screen should play now and
// reports the flows a user has seen. Its services report failures under "errors".
class ChibiRuviHandler : public ConnectorBase {
public:
    using FlowsCallback = std::function<void(bool success, const std::string& text)>;
    using PickCallback = std::function<void(bool found, const std::string& scr, int flowId)>;

    void Construct(platform::DiContainer& container);

    // POST "api/chibi/flow" (no body) into ChibiRuviData.
    void GetChibiRuvis();
    // Answers at once through OnChibiRuviResponse: the first flow for scr not yet shown, or (false, scr, -1).
    void GetChibiRuvi(const std::string& scr, bool forced);
    // Forgets which flows were shown to the signed-in e-mail.
    void ChibiClear();
    // POST "api/chibi/user_seen" with the ids.
    void SendVisitedRuvi(const std::vector<int>& visitedScreensIds);

    // The account type a flow's first phrase is compared with: 3 for a guest, 1 for any other account.
    int FlowAccountType() const;

    // The screen of the last query; the guide overlay plays its flow.
    std::string chibiDataScr;

    FlowsCallback OnGetGetChibiRuvisResponse;
    PickCallback OnChibiRuviResponse;
    FlowsCallback OnSendVisitedRuvi;

private:
    // The 401 rule, a missing answer and "errors" (reported, then told); true when the handler goes on.
    bool FlowServiceAnswered(const Answer& answer, const FlowsCallback& slot);
    void OnFlowsAnswer(const Answer& answer);
    void OnSeenAnswer(const Answer& answer);
    // The ids stored as shown to the signed-in e-mail; empty when absent or unreadable.
    std::vector<int> ShownFlows() const;

    std::shared_ptr<ChibiRuviData> _chibiRuviData;
};
