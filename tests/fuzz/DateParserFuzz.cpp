// The back end's date parser: any text is read or refused, and what is read is a real day and time.
#include "FuzzSupport.h"
#include "backend/BackendDates.h"

#include <cstddef>
#include <cstdint>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const auto date = BackendDates::Parse(text);
    if (!date) return 0;
    fuzz::Check(date->Day.ok() && date->TimeOfDay >= std::chrono::seconds{0} && date->TimeOfDay < std::chrono::hours{24});
    fuzz::Check(!date->UtcOffset || (*date->UtcOffset <= std::chrono::hours{15} && *date->UtcOffset >= -std::chrono::hours{15}));
    // Month and day have at most two digits, in every accepted form.
    fuzz::Check(text.size() <= 2 || text[2] == '/' || text[1] == '/' || (text.size() >= 5 && text[4] == '-'));
    (void)date->Utc();
    return 0;
}
