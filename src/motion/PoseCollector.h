#pragma once
#include "motion/IPoseCollectionReceiver.h"
#include "platform/runtime/Component.h"

#include <string_view>

// The routine intake, a scene component without state of its own: turns the routine answer text into
// records and hands them to playback.
class PoseCollector : public platform::Component {
public:
    void PoseCollectionForm(std::string_view fullString, IPoseCollectionReceiver& pm, bool rInv) const;
    // The same intake, for the test harness.
    void PoseCollectionFormTest(std::string_view fullString, IPoseCollectionReceiver& pm, bool rInv) const;
};
