#pragma once

#include <functional>

namespace rostrix {

// The two bars of the export's progress window: the current step of the
// sheet being made, and the percent of the whole export.
struct ExportProgress {
    int currentMinimum = 0;
    int currentMaximum = 0;
    int currentValue = 0;
    int overallPercent = 0;

    bool operator==(const ExportProgress&) const = default;
};

// Called whenever one of the bars changes.
using ExportProgressCallback = std::function<void(const ExportProgress&)>;

} // namespace rostrix
