#include "paper/widgets/PrintoutDialog.h"

#include <QDialogButtonBox>
#include <QRadioButton>
#include <QVBoxLayout>

namespace rostrix {

PrintoutDialog::PrintoutDialog(const QString& title, const QList<PaperKind>& offered,
                               PaperKind preselected, QWidget* parent)
    : QDialog(parent) {
    setObjectName(QStringLiteral("frmPrintout"));
    setWindowTitle(title);
    auto* layout = new QVBoxLayout(this);
    for (PaperKind kind : offered) {
        auto* choice = new QRadioButton(PaperCatalog::caption(kind), this);
        choice->setObjectName(controlName(kind));
        choice->setChecked(kind == preselected);
        layout->addWidget(choice);
        m_choices.insert(kind, choice);
    }
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    buttons->setObjectName(QStringLiteral("buttons"));
    layout->addWidget(buttons);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
}

QString PrintoutDialog::controlName(PaperKind kind) {
    switch (kind) {
    case PaperKind::SelectedRound:
        return QStringLiteral("optPrintoutSelectedRound");
    case PaperKind::AllRounds:
        return QStringLiteral("optPrintoutAllRounds");
    case PaperKind::RoundCards:
        return QStringLiteral("optPrintoutRoundCards");
    case PaperKind::HeatCards:
        return QStringLiteral("optPrintoutHeatCards");
    case PaperKind::Report:
        return QStringLiteral("optPrintoutReport");
    case PaperKind::Standings:
        return QStringLiteral("optPrintoutStandings");
    case PaperKind::RoundScores:
        return QStringLiteral("optPrintoutRoundScores");
    case PaperKind::TeamStandings:
        return QStringLiteral("optPrintoutTeamStandings");
    case PaperKind::PilotSheets:
        return QStringLiteral("optPrintoutPilotSheets");
    case PaperKind::StartNumbers:
        return QStringLiteral("optPrintoutStartNumbers");
    case PaperKind::CallUp:
        return QStringLiteral("optPrintoutCallUp");
    case PaperKind::TimekeeperCards:
        return QStringLiteral("optPrintoutTimekeeperCards");
    case PaperKind::Meetings:
        return QStringLiteral("optPrintoutMeetings");
    case PaperKind::PilotDay:
        return QStringLiteral("optPrintoutPilotDay");
    }
    return {};
}

PaperKind PrintoutDialog::chosen() const {
    for (auto it = m_choices.cbegin(); it != m_choices.cend(); ++it)
        if (it.value()->isChecked())
            return it.key();
    return m_choices.isEmpty() ? PaperKind::AllRounds : m_choices.firstKey();
}

std::optional<PaperKind> PrintoutDialog::ask(const QString& title, const QList<PaperKind>& offered,
                                             PaperKind preselected, QWidget* parent) {
    PrintoutDialog dialog(title, offered, preselected, parent);
    if (dialog.exec() != QDialog::Accepted)
        return std::nullopt;
    return dialog.chosen();
}

} // namespace rostrix
