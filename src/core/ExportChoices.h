#pragma once

namespace rostrix {

// The six workbook export choices of the settings, all on by default.
struct ExportChoices {
    bool roundSheets = true;    // one sheet per round
    bool allRoundsSheet = true; // all rounds on one sheet
    bool scoreSheet = true;
    bool heatSheet = true;
    bool frequencyInNames = true; // "[A05] John Smith" on the round sheets
    bool showWorkbook = true;     // open the workbook when it is saved

    bool anySheet() const { return roundSheets || allRoundsSheet || scoreSheet || heatSheet; }
    bool operator==(const ExportChoices&) const = default;
};

} // namespace rostrix
