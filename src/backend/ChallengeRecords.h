#pragma once
#include "platform/base/JsonRecord.h"

#include <string>

// Bodies of the challenge requests. The creation screens bear the first two names, so these two
// records sit in the back end's Data namespace.
namespace Data {

struct ChallengeCreate {
    std::string name;
    std::string start_date;
    int minutes = 0;
    int weeks = 0;
    int days = 0;
    int frequency = 0;
    std::string opponent;
    std::string notes;
    int immediate = 0;
};
JSON_RECORD(ChallengeCreate, name, start_date, minutes, weeks, days, frequency, opponent, notes, immediate)

struct GroupChallengeCreate {
    std::string challengeName;
    std::string start_date; // "M/d/yyyy"
    int minutes = 0;
    int weeks = 0;
    int challenge_id = 0; // the group challenge repeated, 0 for a new one
};
JSON_RECORD(GroupChallengeCreate, challengeName, start_date, minutes, weeks, challenge_id)

} // namespace Data

struct ChallengeGet {
    int status = 0;
    int limit = 0;
    int offset = 0; // the page number from 0, not a row offset
};
JSON_RECORD(ChallengeGet, status, limit, offset)

struct ChallengeRespondSend {
    int challenge_id = 0;
    int status = 0;
};
JSON_RECORD(ChallengeRespondSend, challenge_id, status)

// Answers every pending challenge of the kind at once.
struct ChallengeRespondAllSend {
    int status = 0;
};
JSON_RECORD(ChallengeRespondAllSend, status)

struct ChallengeCancel {
    int challenge_id = 0;
};
JSON_RECORD(ChallengeCancel, challenge_id)

struct ConfirmChallengeSend {
    std::string code;
    std::string challenger;
    std::string email;
    bool accept_immediately = false;
};
JSON_RECORD(ConfirmChallengeSend, code, challenger, email, accept_immediately)

struct ResendChallengeNotification {
    int user_id = 0;
    int challenge_id = 0;
};
JSON_RECORD(ResendChallengeNotification, user_id, challenge_id)

struct RematchChallenge {
    int challenge_id = 0;
};
JSON_RECORD(RematchChallenge, challenge_id)
