/*
 * Builds the print job for the round whose tab is selected, along with the messages shown around
 * it. printClicked always shows the explanation first and then reads the selected tab from the
 * shared form state. A tab outside the round tabs gets the select-a-Tab message and no job.
 * Otherwise the job carries the round number, a "Round No." title and a subtitle taken from the
 * document's texts. PrintJob::printedStatus turns the page count the printer reports into the
 * status line.
 */
#include "mainwindow/PrintCommand.h"

#include "paper/PageFrame.h"

namespace rostrix {

PrintCommand::PrintCommand(MainFormState& state, const ContestDocument& document,
                           MessageBoxService& messages)
    : m_state(state), m_document(document), m_messages(messages) {}

// Any count of zero or below is taken as the printer not starting. A positive count is spelled out
// in singular or plural: 1 ends in "printed on 1 page." and 3 ends in "printed on 3 pages."
QString PrintJob::printedStatus(int pages) const {
    if (pages <= 0)
        return QStringLiteral("The printer could not be started.");
    return title + QStringLiteral(" printed on ") + QString::number(pages) +
           (pages == 1 ? QStringLiteral(" page.") : QStringLiteral(" pages."));
}

// Shown system-modal with the exclamation icon before every print attempt, whether or not a round
// tab is selected.
MessageRequest PrintCommand::explanationMessage() {
    MessageRequest request;
    request.text =
        QStringLiteral("This is a very rudimentry printing routine.  You must fist select which "
                       "Round would want to print by selecting the appropriate Tab.\r\n\r\n"
                       "It is recomended that you export the Rounds and heats to MS Excel (if "
                       "it's insalled on your PC) and print everything from there.\r\n\r\n\r\n");
    request.icon = MessageIcon::Exclamation;
    request.systemModal = true;
    return request;
}

// Only the text is set, so the icon, buttons and modality keep MessageRequest's defaults.
MessageRequest PrintCommand::selectTabMessage() {
    MessageRequest request;
    request.text =
        QStringLiteral("You must first select a Tab for which Round you would like to print.");
    return request;
}

std::optional<PrintJob> PrintCommand::printClicked() {
    m_messages.show(explanationMessage());
    // Tab 0 is the Text Window; round r sits on tab r.
    const int round = m_state.tbsMain.selected;
    // With tab 3 selected and three rounds, the job is for round 3. Tab 0, or any tab above
    // roundCount(), yields no job.
    if (round < 1 || round > m_state.tbsMain.roundCount()) {
        m_messages.show(selectTabMessage());
        return std::nullopt;
    }
    return PrintJob{round, QStringLiteral("Round No. ") + QString::number(round),
                    PageFrame::subtitleFor(m_document.texts())};
}

} // namespace rostrix
