#pragma once

#include "paper/PageSetup.h"

#include <QDialog>
#include <QPageSize>

class QComboBox;
class QDoubleSpinBox;
class QRadioButton;

namespace rostrix {

// The page set-up where Qt's own dialog is not available (no printer
// installed): paper, orientation and the four margins.
class PaperSetupDialog : public QDialog {
    Q_OBJECT
public:
    explicit PaperSetupDialog(const PageSetup& current, QWidget* parent = nullptr);

    PageSetup pageSetup() const;
    // The papers offered, besides the current one.
    static QList<QPageSize::PageSizeId> papers();

private:
    QDoubleSpinBox* marginBox(const QString& name, double value);

    PageSetup m_current;
    QComboBox* m_paper = nullptr;
    QRadioButton* m_portrait = nullptr;
    QRadioButton* m_landscape = nullptr;
    QDoubleSpinBox* m_left = nullptr;
    QDoubleSpinBox* m_top = nullptr;
    QDoubleSpinBox* m_right = nullptr;
    QDoubleSpinBox* m_bottom = nullptr;
};

} // namespace rostrix
