#pragma once

#include "ui/TipOfTheDayModel.h"

#include <QDialog>

class QCheckBox;
class QLabel;
class QPushButton;

namespace rostrix {

// The tip window ("frmTip"): one tip under "Did you know...", Next Tip as
// the default button, OK as the cancel button. Opening reads the tips and
// the stored position; closing it in any way stores the position.
class TipWindow : public QDialog {
    Q_OBJECT
public:
    TipWindow(UserSettingsStore& store, const QString& programFolder, QWidget* parent = nullptr);

    // Creates the window, shows it modally over parent and destroys it.
    static void showModal(UserSettingsStore& store, const QString& programFolder, QWidget* parent);

    const TipOfTheDayModel& model() const { return m_model; }
    QLabel* tipLabel() const { return m_lblTipText; }
    QPushButton* nextTipButton() const { return m_cmdNextTip; }
    QPushButton* okButton() const { return m_cmdOK; }
    QCheckBox* startupCheckBox() const { return m_chkLoadTipsAtStartup; }

    void done(int result) override;

private:
    void buildWidgets();
    void showTip();

    TipOfTheDayModel m_model;
    QLabel* m_lblTipText = nullptr;
    QPushButton* m_cmdNextTip = nullptr;
    QPushButton* m_cmdOK = nullptr;
    QCheckBox* m_chkLoadTipsAtStartup = nullptr;
    bool m_closed = false;
};

} // namespace rostrix
