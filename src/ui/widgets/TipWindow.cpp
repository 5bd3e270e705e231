#include "ui/widgets/TipWindow.h"

#include <QCheckBox>
#include <QFont>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace rostrix {

TipWindow::TipWindow(UserSettingsStore& store, const QString& programFolder, QWidget* parent)
    : QDialog(parent), m_model(store, programFolder) {
    setObjectName(QStringLiteral("frmTip"));
    setWindowTitle(TipOfTheDayModel::caption());
    buildWidgets();
    m_model.open();
    m_chkLoadTipsAtStartup->setChecked(m_model.loadTipsAtStartupChecked());
    showTip();
    connect(m_cmdNextTip, &QPushButton::clicked, this, [this] {
        m_model.showNextTip();
        showTip();
    });
    // Escape rejects the dialog, as the cancel button would.
    connect(m_cmdOK, &QPushButton::clicked, this, &QDialog::accept);
}

void TipWindow::buildWidgets() {
    auto* heading = new QLabel(TipOfTheDayModel::heading(), this);
    heading->setObjectName(QStringLiteral("lblHeading"));
    QFont headingFont = heading->font();
    headingFont.setBold(true);
    headingFont.setPointSizeF(headingFont.pointSizeF() * 1.4);
    heading->setFont(headingFont);

    m_lblTipText = new QLabel(this);
    m_lblTipText->setObjectName(QStringLiteral("lblTipText"));
    // Tips are plain text: markup in a tip is shown as typed.
    m_lblTipText->setTextFormat(Qt::PlainText);
    m_lblTipText->setWordWrap(true);
    m_lblTipText->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    m_lblTipText->setMinimumSize(360, 120);

    auto* tipFrame = new QFrame(this);
    tipFrame->setFrameShape(QFrame::StyledPanel);
    auto* tipBox = new QVBoxLayout(tipFrame);
    tipBox->addWidget(heading);
    tipBox->addWidget(m_lblTipText, 1);

    m_chkLoadTipsAtStartup = new QCheckBox(QStringLiteral("&Show Tips at Startup"), this);
    m_chkLoadTipsAtStartup->setObjectName(QStringLiteral("chkLoadTipsAtStartup"));
    m_cmdNextTip = new QPushButton(QStringLiteral("&Next Tip"), this);
    m_cmdNextTip->setObjectName(QStringLiteral("cmdNextTip"));
    m_cmdNextTip->setDefault(true);
    m_cmdOK = new QPushButton(QStringLiteral("OK"), this);
    m_cmdOK->setObjectName(QStringLiteral("cmdOK"));
    m_cmdOK->setAutoDefault(false);

    auto* buttons = new QHBoxLayout;
    buttons->addWidget(m_chkLoadTipsAtStartup);
    buttons->addStretch(1);
    buttons->addWidget(m_cmdNextTip);
    buttons->addWidget(m_cmdOK);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(tipFrame, 1);
    layout->addLayout(buttons);
}

void TipWindow::showTip() {
    m_lblTipText->setText(m_model.tipText());
}

void TipWindow::done(int result) {
    // OK, Escape and the close box all end here; the position is stored once.
    if (!m_closed) {
        m_closed = true;
        m_model.close();
    }
    QDialog::done(result);
}

void TipWindow::showModal(UserSettingsStore& store, const QString& programFolder, QWidget* parent) {
    TipWindow window(store, programFolder, parent);
    window.exec();
}

} // namespace rostrix
