#pragma once

#include "core/MessageBoxService.h"
#include "document/ContestDocument.h"
#include "mainwindow/MainFormState.h"

#include <optional>

namespace rostrix {

// What the print command would put on paper: the round and its two header
// lines.
struct PrintJob {
    int round = 0;
    QString title;
    QString subtitle;

    // The status line once the job went to the printer: its page count, or
    // the printer's failure when no page came out.
    QString printedStatus(int pages) const;

    bool operator==(const PrintJob&) const = default;
};

// The Print command (reached from the toolbar): explains that printing is
// rough, then prints the grid of the round whose tab is selected.
class PrintCommand {
public:
    PrintCommand(MainFormState& state, const ContestDocument& document,
                 MessageBoxService& messages);

    // Shows the explanation, then either the "select a Tab" message (no
    // round tab selected) or returns the job for the selected round.
    std::optional<PrintJob> printClicked();

    static MessageRequest explanationMessage();
    static MessageRequest selectTabMessage();

private:
    MainFormState& m_state;
    const ContestDocument& m_document;
    MessageBoxService& m_messages;
};

} // namespace rostrix
