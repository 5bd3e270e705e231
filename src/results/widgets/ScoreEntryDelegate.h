#pragma once

#include <QHash>
#include <QPersistentModelIndex>
#include <QStyledItemDelegate>
#include <functional>
#include <optional>

namespace rostrix {

// The editor of a score cell: a line edit whose text goes to the score
// entry model when Enter, Tab or leaving the cell commits it. A refused
// value keeps the editor open with the text selected (and says why through
// refused()); a taken one closes it and reports accepted().
class ScoreEntryDelegate : public QStyledItemDelegate {
    Q_OBJECT
public:
    // Takes the text of a cell: nothing when taken, else the reason.
    using Commit = std::function<std::optional<QString>(const QModelIndex&, const QString&)>;

    ScoreEntryDelegate(Commit commit, QObject* parent);

    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem& option,
                          const QModelIndex& index) const override;
    void setEditorData(QWidget* editor, const QModelIndex& index) const override;
    void setModelData(QWidget* editor, QAbstractItemModel* model,
                      const QModelIndex& index) const override;
    void destroyEditor(QWidget* editor, const QModelIndex& index) const override;

Q_SIGNALS:
    void refused(const QString& reason);
    // Enter took the value: the view moves on to the next cell.
    void accepted(const QModelIndex& index);

protected:
    bool eventFilter(QObject* object, QEvent* event) override;

private:
    Commit m_commit;
    mutable QHash<QWidget*, QPersistentModelIndex> m_indexes;
};

} // namespace rostrix
