#include "ui/widgets/AboutWindow.h"

#include <QFont>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace rostrix {

namespace {

QLabel* plainLabel(const QString& name, const QString& text, QWidget* parent) {
    auto* label = new QLabel(text, parent);
    label->setObjectName(name);
    label->setTextFormat(Qt::PlainText);
    return label;
}

} // namespace

AboutWindow::AboutWindow(QWidget* parent, const AboutBoxTexts& texts) : QDialog(parent) {
    setObjectName(QStringLiteral("frmAbout"));
    setWindowTitle(texts.caption);
    m_lblTitle = plainLabel(QStringLiteral("lblTitle"), texts.title, this);
    QFont titleFont = m_lblTitle->font();
    titleFont.setBold(true);
    titleFont.setPointSizeF(titleFont.pointSizeF() * 1.6);
    m_lblTitle->setFont(titleFont);
    m_lblVersion = plainLabel(QStringLiteral("lblVersion"), texts.version, this);
    m_lblDescription = plainLabel(QStringLiteral("lblDescription"), texts.description, this);
    m_cmdOK = new QPushButton(QStringLiteral("OK"), this);
    m_cmdOK->setObjectName(QStringLiteral("cmdOK"));
    m_cmdOK->setDefault(true);
    connect(m_cmdOK, &QPushButton::clicked, this, &QDialog::accept);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(m_cmdOK);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_lblTitle);
    layout->addWidget(m_lblVersion);
    layout->addSpacing(12);
    layout->addWidget(m_lblDescription);
    layout->addStretch(1);
    layout->addLayout(buttons);
}

void AboutWindow::showModal(QWidget* parent) {
    AboutWindow window(parent);
    window.exec();
}

} // namespace rostrix
