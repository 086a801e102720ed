#pragma once
#include <functional>
#include <map>
#include <string>

namespace platform {

struct DeepLink {
    std::string Url;
    std::string RawQuery;                     // the text after '?', without a fragment
    std::map<std::string, std::string> Query; // decoded keys and values; the first of a repeated key wins
};

// The deep-link receiver. Links are raised on the main thread.
class IDeepLinks {
public:
    virtual ~IDeepLinks() = default;
    virtual int Subscribe(std::function<void(const DeepLink&)> listener) = 0;
    virtual void Unsubscribe(int id) = 0;
    // Splits a link into its raw query and decoded pairs ("%2B" and "+" handled as in a form).
    static DeepLink Parse(const std::string& url);
};

} // namespace platform
