#include "ui/widgets/ManualWindow.h"

#include <QGuiApplication>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QScreen>
#include <QTextBrowser>
#include <QTextCursor>
#include <QTextDocument>
#include <QVBoxLayout>

namespace rostrix {

ManualWindow::ManualWindow(const QString& markdown, QWidget* parent)
    : QDialog(parent), m_search(new QLineEdit(this)), m_text(new QTextBrowser(this)),
      m_found(new QLabel(this)) {
    setObjectName(QStringLiteral("frmManual"));
    setWindowTitle(QStringLiteral("Rostrix V2 - Manual"));
    auto* searchLabel = new QLabel(QStringLiteral("&Search:"), this);
    searchLabel->setBuddy(m_search);
    m_search->setObjectName(QStringLiteral("txtManualSearch"));
    m_search->setPlaceholderText(QStringLiteral("a word of the manual; Enter finds the next"));
    m_search->setClearButtonEnabled(true);
    m_search->installEventFilter(this);
    m_found->setObjectName(QStringLiteral("lblManualFound"));
    m_text->setObjectName(QStringLiteral("txtManual"));
    m_text->setOpenExternalLinks(true);
    m_text->setMarkdown(markdown);
    m_text->setAccessibleName(QStringLiteral("Manual"));

    auto* searchRow = new QHBoxLayout;
    searchRow->addWidget(searchLabel);
    searchRow->addWidget(m_search, 1);
    searchRow->addWidget(m_found);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(searchRow);
    layout->addWidget(m_text, 1);
    connect(m_search, &QLineEdit::textChanged, this, [this] { m_found->clear(); });
    // A comfortable reading size, never larger than the screen (1024x600
    // netbooks included).
    QSize size(760, 640);
    if (const QScreen* screen = parent != nullptr ? parent->screen() : QGuiApplication::primaryScreen())
        size = size.boundedTo(screen->availableGeometry().size() * 0.9);
    resize(size);
    m_search->setFocus();
}

bool ManualWindow::findNext(bool backwards) {
    const QString wanted = m_search->text().trimmed();
    if (wanted.isEmpty())
        return false;
    const QTextDocument::FindFlags flags =
        backwards ? QTextDocument::FindBackward : QTextDocument::FindFlags();
    bool found = m_text->find(wanted, flags);
    if (!found) {
        // Wrap around: from the other end of the manual.
        QTextCursor cursor = m_text->textCursor();
        cursor.movePosition(backwards ? QTextCursor::End : QTextCursor::Start);
        m_text->setTextCursor(cursor);
        found = m_text->find(wanted, flags);
    }
    m_found->setText(found ? QString() : QStringLiteral("Not found"));
    return found;
}

bool ManualWindow::eventFilter(QObject* watched, QEvent* event) {
    if (watched == m_search && event->type() == QEvent::KeyPress) {
        const auto* key = static_cast<QKeyEvent*>(event);
        if (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) {
            findNext(key->modifiers().testFlag(Qt::ShiftModifier));
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}

} // namespace rostrix
