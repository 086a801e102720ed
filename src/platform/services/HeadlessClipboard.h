/*
 * Keeps the last text set in a string of its own, empty until the first SetText.
 */
#pragma once
#include "platform/services/IClipboard.h"

namespace platform {

class HeadlessClipboard : public IClipboard {
public:
    void SetText(const std::string& text) override { _text = text; }
    std::string GetText() const override { return _text; }

private:
    std::string _text;
};

} // namespace platform
