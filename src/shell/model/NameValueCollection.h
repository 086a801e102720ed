#pragma once
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

// Ordered name-value pairs where a name may repeat or be missing (a query pair without "=").
class NameValueCollection {
public:
    struct Pair {
        std::optional<std::string> Name;
        std::string Value;
        bool operator==(const Pair&) const = default;
    };

    void Add(std::optional<std::string> name, std::string value) { _pairs.push_back({std::move(name), std::move(value)}); }

    // The values under name joined by ","; nothing when the name is absent.
    std::optional<std::string> Get(std::string_view name) const {
        std::optional<std::string> joined;
        for (const auto& pair : _pairs) {
            if (!pair.Name || *pair.Name != name)
                continue;
            if (joined)
                joined->append(",").append(pair.Value);
            else
                joined = pair.Value;
        }
        return joined;
    }

    const std::vector<Pair>& Pairs() const { return _pairs; }
    std::size_t Count() const { return _pairs.size(); }
    void Clear() { _pairs.clear(); }

private:
    std::vector<Pair> _pairs;
};
