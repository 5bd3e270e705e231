#include "excel/widgets/ExcelSaveWindow.h"

#include <QCoreApplication>
#include <QLabel>
#include <QProgressBar>
#include <QVBoxLayout>

namespace rostrix {

namespace {

QLabel* namedLabel(const QString& name, const QString& text, QWidget* parent) {
    auto* label = new QLabel(text, parent);
    label->setObjectName(name);
    return label;
}

QProgressBar* namedBar(const QString& name, QWidget* parent) {
    auto* bar = new QProgressBar(parent);
    bar->setObjectName(name);
    bar->setRange(0, 100);
    bar->setValue(0);
    return bar;
}

} // namespace

ExcelSaveWindow::ExcelSaveWindow(QWidget* parent)
    : QDialog(parent), m_message(namedLabel(QStringLiteral("lblForm"), QString(), this)),
      m_fileName(namedLabel(QStringLiteral("Label3"), QString(), this)),
      m_current(namedBar(QStringLiteral("ProgressBar1"), this)),
      m_overall(namedBar(QStringLiteral("ProgressBar2"), this)) {
    setObjectName(QStringLiteral("frmExcelSave"));
    setModal(true);
    m_fileName->setWordWrap(true);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_message);
    layout->addWidget(m_fileName);
    layout->addWidget(
        namedLabel(QStringLiteral("lblCurrent"), QStringLiteral("Current Process"), this));
    layout->addWidget(m_current);
    layout->addWidget(
        namedLabel(QStringLiteral("lblOverall"), QStringLiteral("Overall Process"), this));
    layout->addWidget(m_overall);
    setMinimumWidth(380);
}

void ExcelSaveWindow::start(const QString& caption, const QString& message,
                            const QString& fileName) {
    setWindowTitle(caption);
    // The message's line breaks are CR LF; a label breaks on LF alone.
    m_message->setText(QString(message).remove(QLatin1Char('\r')));
    m_fileName->setText(fileName);
    m_current->setRange(0, 100);
    m_current->setValue(0);
    m_overall->setValue(0);
    show();
    QCoreApplication::processEvents();
}

void ExcelSaveWindow::showProgress(const ExportProgress& progress) {
    // A bar with no steps yet shows empty rather than busy.
    const int maximum = qMax(progress.currentMaximum, progress.currentMinimum + 1);
    m_current->setRange(progress.currentMinimum, maximum);
    m_current->setValue(qBound(progress.currentMinimum, progress.currentValue, maximum));
    m_overall->setValue(qBound(0, progress.overallPercent, 100));
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}

} // namespace rostrix
