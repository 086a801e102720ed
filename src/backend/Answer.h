#pragma once
#include "platform/base/JsonNode.h"

#include <string>

// One answer of the back end as a handler sees it: the status, the body and the body's JSON tree.
struct Answer {
    int Status = 0;
    std::string Body;
    platform::JsonNode Root;
    // The sign-in session the request was sent in (each logout starts a new one).
    int SentSession = 0;
    // The request carried a bearer token.
    bool SentWithToken = false;

    bool IsUnauthorized() const { return Status == 401; }
    // No connection (status 0), or a body that cannot carry a payload or an error (not a JSON object):
    // such an answer must never pass for a success.
    bool IsUnreadable() const { return Status == 0 || !Root.IsObject(); }

    // "error" present with a value other than null.
    bool HasError() const { return HasValue("error"); }
    // The error as text; a non-text error (a list of messages) as its JSON text.
    std::string Error() const { return TextOf("error"); }
    std::string Message() const { return Root["message"].AsString(); }

    bool HasValue(const char* key) const {
        platform::JsonNode node = Root[key];
        return !node.IsAbsent() && !node.IsNull();
    }
    std::string TextOf(const char* key) const {
        platform::JsonNode node = Root[key];
        if (node.IsAbsent() || node.IsNull()) return {};
        return node.IsString() ? node.AsString() : node.ToJson();
    }
};
