#pragma once

#include "ui/AboutBoxTexts.h"

#include <QDialog>

class QLabel;
class QPushButton;

namespace rostrix {

// The About box ("frmAbout"): the application title, the version and a
// credit line; OK closes it.
class AboutWindow : public QDialog {
    Q_OBJECT
public:
    explicit AboutWindow(QWidget* parent = nullptr,
                         const AboutBoxTexts& texts = AboutBoxTexts::current());

    // Creates the window, shows it modally over parent and destroys it.
    static void showModal(QWidget* parent);

    QLabel* titleLabel() const { return m_lblTitle; }
    QLabel* versionLabel() const { return m_lblVersion; }
    QLabel* descriptionLabel() const { return m_lblDescription; }
    QPushButton* okButton() const { return m_cmdOK; }

private:
    QLabel* m_lblTitle = nullptr;
    QLabel* m_lblVersion = nullptr;
    QLabel* m_lblDescription = nullptr;
    QPushButton* m_cmdOK = nullptr;
};

} // namespace rostrix
