#pragma once

#include "paper/PaperCatalog.h"

#include <QDialog>
#include <QMap>
#include <optional>

class QRadioButton;

namespace rostrix {

// Asks which printout to preview or export: one choice per printout the
// last generation offers.
class PrintoutDialog : public QDialog {
    Q_OBJECT
public:
    PrintoutDialog(const QString& title, const QList<PaperKind>& offered, PaperKind preselected,
                   QWidget* parent = nullptr);

    PaperKind chosen() const;
    // The choice's control name ("optPrintoutHeatCards", ...).
    static QString controlName(PaperKind kind);

    // Shows the dialog; nothing when cancelled.
    static std::optional<PaperKind> ask(const QString& title, const QList<PaperKind>& offered,
                                        PaperKind preselected, QWidget* parent);

private:
    QMap<PaperKind, QRadioButton*> m_choices;
};

} // namespace rostrix
