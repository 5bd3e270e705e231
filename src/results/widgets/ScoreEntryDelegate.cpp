/*
 * Edits score cells in frameless line edits and passes each changed text to the Commit callback,
 * which returns nothing when it takes the text or returns a reason when it refuses it. A commit
 * happens on Enter through the event filter, or through setModelData when the editor leaves the
 * cell; the model the view passes in is ignored. Each open editor is mapped to a persistent index
 * of its cell from createEditor to destroyEditor, so the key filter can tell which cell a line
 * edit belongs to. The modified flag marks text not yet taken and is cleared after each successful
 * commit, so the same text is not sent twice.
 */
#include "results/widgets/ScoreEntryDelegate.h"

#include <QKeyEvent>
#include <QLineEdit>

namespace rostrix {

ScoreEntryDelegate::ScoreEntryDelegate(Commit commit, QObject* parent)
    : QStyledItemDelegate(parent), m_commit(std::move(commit)) {}

QWidget* ScoreEntryDelegate::createEditor(QWidget* parent, const QStyleOptionViewItem&,
                                          const QModelIndex& index) const {
    auto* editor = new QLineEdit(parent);
    editor->setObjectName(QStringLiteral("txtScoreEntry"));
    editor->setFrame(false);
    m_indexes.insert(editor, QPersistentModelIndex(index));
    return editor;
}

void ScoreEntryDelegate::setEditorData(QWidget* editor, const QModelIndex& index) const {
    // A modified editor keeps the user's text when the view pushes model data again, for example
    // after the table is refilled.
    if (auto* line = qobject_cast<QLineEdit*>(editor); line != nullptr && !line->isModified())
        line->setText(index.data(Qt::EditRole).toString());
}

void ScoreEntryDelegate::setModelData(QWidget* editor, QAbstractItemModel*,
                                      const QModelIndex& index) const {
    // Leaving the cell commits too; the form model changes the document and
    // the view fills the table again from it.
    auto* line = qobject_cast<QLineEdit*>(editor);
    if (line == nullptr || !line->isModified())
        return;
    if (const std::optional<QString> reason = m_commit(index, line->text())) {
        // Signals are not const, while this override must be.
        Q_EMIT const_cast<ScoreEntryDelegate*>(this)->refused(*reason);
        return;
    }
    line->setModified(false);
}

void ScoreEntryDelegate::destroyEditor(QWidget* editor, const QModelIndex& index) const {
    m_indexes.remove(editor);
    QStyledItemDelegate::destroyEditor(editor, index);
}

bool ScoreEntryDelegate::eventFilter(QObject* object, QEvent* event) {
    auto* line = qobject_cast<QLineEdit*>(object);
    if (line == nullptr || event->type() != QEvent::KeyPress)
        return QStyledItemDelegate::eventFilter(object, event);
    const int key = static_cast<QKeyEvent*>(event)->key();
    if (key != Qt::Key_Return && key != Qt::Key_Enter)
        return QStyledItemDelegate::eventFilter(object, event);
    const QModelIndex index = m_indexes.value(line);
    if (line->isModified()) {
        // On refusal the key is consumed, so the base filter does not close the editor.
        if (const std::optional<QString> reason = m_commit(index, line->text())) {
            line->selectAll();
            Q_EMIT refused(*reason);
            return true;
        }
        line->setModified(false);
    }
    // Also reached when nothing was typed, so Enter on an untouched cell simply moves on.
    Q_EMIT closeEditor(line, QAbstractItemDelegate::NoHint);
    Q_EMIT accepted(index);
    return true;
}

} // namespace rostrix
