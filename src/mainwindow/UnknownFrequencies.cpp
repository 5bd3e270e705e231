#include "mainwindow/UnknownFrequencies.h"

#include "core/FrequencyRule.h"
#include "core/PilotEntry.h"
#include "generation/RosterValidator.h"
#include "mainwindow/RosterEditor.h"

#include <algorithm>
#include <iterator>

namespace rostrix {

namespace {

const QString CrLf = QStringLiteral("\r\n");
// A question stays on the screen: longer lists end in "and N more".
constexpr int ListedFrequencies = 12;
constexpr int NamesPerFrequency = 5;

bool isUsable(const QString& frequency, const QStringList& usable) {
    for (const QString& listed : usable)
        if (FrequencyRule::same(listed, frequency))
            return true;
    return false;
}

QString namesLine(const QString& frequency, const QStringList& names) {
    QString line = frequency + QStringLiteral(": ") +
                   names.mid(0, NamesPerFrequency).join(QStringLiteral(", "));
    if (names.size() > NamesPerFrequency)
        line += QStringLiteral(" and %1 more").arg(names.size() - NamesPerFrequency);
    return line;
}

QString frequencyLines(const UnknownFrequencies::Found& found, bool withNames) {
    QStringList lines;
    const qsizetype shown = std::min<qsizetype>(found.frequencies.size(), ListedFrequencies);
    for (qsizetype i = 0; i < shown; ++i)
        lines.append(withNames ? namesLine(found.frequencies[i], found.names[i])
                               : found.frequencies[i]);
    QString text = lines.join(withNames ? CrLf : QStringLiteral(", "));
    if (found.frequencies.size() > shown)
        text += (withNames ? CrLf : QStringLiteral(" ")) +
                QStringLiteral("and %1 more frequencies").arg(found.frequencies.size() - shown);
    return text;
}

QStringList wellFormed(const QStringList& frequencies) {
    QStringList result;
    for (const QString& frequency : frequencies)
        if (FrequencyRule::isWellFormed(frequency))
            result.append(frequency);
    return result;
}

} // namespace

UnknownFrequencies::UnknownFrequencies(MainFormState& state, ContestDocument& document,
                                       MessageBoxService& messages)
    : m_state(state), m_document(document), m_messages(messages) {}

UnknownFrequencies::Found UnknownFrequencies::find(const QStringList& entries,
                                                   const QStringList& usable) {
    Found found;
    for (const QString& entry : entries) {
        const QString frequency = PilotEntry::frequency(entry);
        if (!usable.isEmpty() && isUsable(frequency, usable))
            continue;
        qsizetype position = 0;
        while (position < found.frequencies.size() &&
               !FrequencyRule::same(found.frequencies[position], frequency))
            ++position;
        if (position == found.frequencies.size()) {
            found.frequencies.append(frequency);
            found.names.append(QStringList());
        }
        found.names[position].append(PilotEntry::namePart(entry));
        ++found.pilots;
    }
    return found;
}

MessageRequest UnknownFrequencies::question(const Found& found, const QString& fileTitle,
                                            bool listEmpty, bool canAdd) {
    MessageRequest request;
    request.title = QStringLiteral("Frequencies not in the settings");
    request.icon = MessageIcon::Question;
    request.systemModal = true;
    if (listEmpty) {
        request.text = QStringLiteral("The frequency list of the settings is empty, so no pilot "
                                      "can be added or edited.") +
                       CrLf + CrLf + fileTitle +
                       QStringLiteral(" uses %1 frequencies: ").arg(found.frequencies.size()) +
                       frequencyLines(found, false) + CrLf + CrLf +
                       QStringLiteral("Add them to the frequency list (Options, F3)? \"Not Now\" "
                                      "loads every pilot as he is; Cancel loads nothing.");
        request.buttons = MessageButtons::YesNoCancel;
        request.defaultButton = MessageAnswer::Yes;
        request.yesText = QStringLiteral("Add to Frequency List");
        request.noText = QStringLiteral("Not Now");
        return request;
    }
    const QString pilots =
        found.pilots == 1 ? QStringLiteral("1 pilot of %1 flies").arg(fileTitle)
                          : QStringLiteral("%1 pilots of %2 fly").arg(found.pilots).arg(fileTitle);
    const QString frequencies = found.frequencies.size() == 1
                                    ? QStringLiteral(" on a frequency that is not")
                                    : QStringLiteral(" on frequencies that are not");
    const QString listing = pilots + frequencies +
                            QStringLiteral(" in the frequency list of the settings:") + CrLf +
                            CrLf + frequencyLines(found, true) + CrLf + CrLf;
    const QString kept = fileTitle + QStringLiteral(" keeps the pilots left out, and Save Pilots "
                                                    "writes them back.");
    if (!canAdd) {
        request.text = listing +
                       QStringLiteral("These frequencies cannot be added to the list (a "
                                      "frequency has three characters), so these pilots are "
                                      "left out for now. ") +
                       kept;
        request.icon = MessageIcon::Exclamation;
        return request;
    }
    request.text = listing +
                   QStringLiteral("Add these frequencies to the frequency list (Options, F3), or "
                                  "leave these pilots out for now? ") +
                   kept + QStringLiteral(" Cancel loads nothing.");
    request.buttons = MessageButtons::YesNoCancel;
    request.defaultButton = MessageAnswer::Yes;
    request.yesText = QStringLiteral("Add to Frequency List");
    request.noText = QStringLiteral("Leave Them Out");
    return request;
}

bool UnknownFrequencies::askBeforeLoad(const QStringList& entries, const QString& fileTitle) {
    m_added.clear();
    const QStringList& usable = m_state.comboFreq.items;
    const Found found = find(entries, usable);
    if (found.isEmpty())
        return true;
    const QStringList addable = wellFormed(found.frequencies);
    const bool canAdd = m_adder && !addable.isEmpty();
    // An empty list leaves every pilot in; with nothing to add there is
    // nothing to ask.
    if (usable.isEmpty() && !canAdd)
        return true;
    const MessageAnswer answer =
        m_messages.show(question(found, fileTitle, usable.isEmpty(), canAdd));
    if (!canAdd)
        return true;
    switch (answer) {
    case MessageAnswer::Cancel:
        m_state.setStatus(
            QStringLiteral("%1 was not loaded; the roster in the window is kept.").arg(fileTitle));
        return false;
    case MessageAnswer::Yes:
        break;
    case MessageAnswer::No:
    case MessageAnswer::Ok:
        return true;
    }
    const Addition addition = m_adder(addable);
    if (!addition.failure.isEmpty()) {
        MessageRequest failure;
        failure.text = addition.failure + CrLf + CrLf +
                       QStringLiteral("The pilots on these frequencies are left out for now.");
        failure.icon = MessageIcon::Exclamation;
        m_messages.show(failure);
    }
    m_added = addition.added;
    return true;
}

void UnknownFrequencies::leaveOutUnusable(RosterEditor& roster, const QString& fileTitle) {
    const QStringList removed = RosterValidator::check(
        m_document.rosterToEdit(), m_state.comboFreq.items, m_state, [&roster] { roster.updatePilotCount(); });
    if (!removed.isEmpty()) {
        roster.showPilotList();
        // The checker removes the pilot listed last first; kept in list order.
        m_document.rosterToEdit().setLeftOut(QStringList(removed.rbegin(), removed.rend()));
        const int count = static_cast<int>(removed.size());
        m_state.appendInfo(leftOutNote(count, fileTitle));
        m_state.showInfoEnd();
        m_state.setStatus(leftOutStatus(count, fileTitle));
    } else if (!m_added.isEmpty()) {
        // A long list is counted, not spelled out, on the one status line.
        const QString added = m_added.size() <= ListedFrequencies
                                  ? m_added.join(QStringLiteral(", "))
                                  : QStringLiteral("%1 frequencies").arg(m_added.size());
        m_state.setStatus(QStringLiteral("File %1 loaded; added to the frequency list: %2.")
                              .arg(fileTitle, added));
    }
    m_added.clear();
}

void UnknownFrequencies::takeBackUsable(RosterEditor& roster) {
    const QStringList& usable = m_state.comboFreq.items;
    QStringList back;
    QStringList stillOut;
    for (const QString& entry : m_document.roster().leftOut())
        (isUsable(PilotEntry::frequency(entry), usable) ? back : stillOut).append(entry);
    if (back.isEmpty())
        return;
    m_document.rosterToEdit().setLeftOut(stillOut);
    m_document.rosterToEdit().addToMaster(back);
    roster.updatePilotCount();
    roster.rebuildPilotList();
    m_state.setStatus(QStringLiteral("Back on the roster now that their frequency is in the "
                                     "list: %1.")
                          .arg(back.join(QStringLiteral(", "))));
}

QString UnknownFrequencies::leftOutStatus(int pilots, const QString& fileTitle) {
    return (pilots == 1 ? QStringLiteral("1 pilot") : QStringLiteral("%1 pilots").arg(pilots)) +
           QStringLiteral(" of %1 left out for now (frequency not in the list; see the Text "
                          "Window). Save Pilots keeps them.")
               .arg(fileTitle);
}

QString UnknownFrequencies::leftOutNote(int pilots, const QString& fileTitle) {
    return QStringLiteral("\r\n\r\nThe %1 left out here stay in %2, and Save Pilots writes "
                          "them back. Adding their frequencies in Options (F3) brings them back "
                          "onto the roster.")
        .arg(pilots == 1 ? QStringLiteral("pilot") : QStringLiteral("%1 pilots").arg(pilots),
             fileTitle);
}

} // namespace rostrix
