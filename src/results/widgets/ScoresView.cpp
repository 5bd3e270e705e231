/*
 * Shows one round's entry table. It has a heat column and a pilot column, then one column per
 * model column, filled from ScoreEntryModel's columns, rows and texts. The round picker selects
 * the round in the model and refills the table. Typed values reach commit through
 * ScoreEntryDelegate, and table columns map to model columns by subtracting the two leading ones.
 * Refusals appear in red in the status label, and each refill resets that label to the model's
 * progress text. Refills after a commit or an Enter move are deferred by a zero timer, and
 * m_filling stops the picker's signal from selecting a round while refresh rebuilds the picker.
 */
#include "results/widgets/ScoresView.h"

#include "results/widgets/ScoreEntryDelegate.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QTableWidget>
#include <QTimer>
#include <QVBoxLayout>

namespace rostrix {

namespace {

// The heat and the pilot come before the model's columns.
constexpr int LeadingColumns = 2;

QTableWidgetItem* fixedItem(const QString& text) {
    auto* item = new QTableWidgetItem(text);
    // There is no ItemIsEditable flag, so the table's edit triggers never open an editor on heat,
    // pilot or computed cells.
    item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
    return item;
}

} // namespace

ScoresView::ScoresView(ScoreEntryModel& model, QWidget* parent) : QWidget(parent), m_model(model) {
    setObjectName(QStringLiteral("tabScores"));
    auto* layout = new QVBoxLayout(this);
    auto* top = new QHBoxLayout;
    auto* roundLabel = new QLabel(QStringLiteral("&Round:"), this);
    m_rounds = new QComboBox(this);
    m_rounds->setObjectName(QStringLiteral("comboScoresRound"));
    m_rounds->setAccessibleName(QStringLiteral("Round"));
    roundLabel->setBuddy(m_rounds);
    top->addWidget(roundLabel);
    top->addWidget(m_rounds);
    top->addStretch();
    layout->addLayout(top);
    m_table = new QTableWidget(this);
    m_table->setObjectName(QStringLiteral("grdScores"));
    m_table->setAccessibleName(QStringLiteral("Scores"));
    m_table->setSelectionMode(QAbstractItemView::SingleSelection);
    m_table->setEditTriggers(QAbstractItemView::AnyKeyPressed | QAbstractItemView::DoubleClicked |
                             QAbstractItemView::EditKeyPressed);
    m_table->verticalHeader()->setVisible(false);
    // The table owns the delegate, which reaches the model only through commit.
    auto* delegate = new ScoreEntryDelegate(
        [this](const QModelIndex& index, const QString& text) { return commit(index, text); },
        m_table);
    m_table->setItemDelegate(delegate);
    layout->addWidget(m_table, 1);
    m_status = new ProblemLabel(this);
    // The text stays in the plain colour until a value is refused.
    m_status->setProblem(false);
    m_status->setObjectName(QStringLiteral("lblScoresStatus"));
    m_status->setWordWrap(true);
    layout->addWidget(m_status);

    connect(delegate, &ScoreEntryDelegate::refused, this, &ScoresView::showRefusal);
    connect(delegate, &ScoreEntryDelegate::accepted, this, &ScoresView::moveOn);
    connect(m_rounds, &QComboBox::currentIndexChanged, this, [this](int index) {
        // Skips changes caused by refresh, and the -1 index sent while the picker is cleared.
        if (m_filling || index < 0)
            return;
        // The picker counts from zero and the model's rounds count from one, so the third entry
        // selects round 3.
        m_model.selectRound(index + 1);
        fillTable();
        // Another round starts at its first pilot, whatever cell the last
        // round was left on: typing after Tab goes there.
        if (m_table->rowCount() > 0) {
            m_table->setCurrentCell(0, LeadingColumns + m_model.firstEntryColumn());
            m_table->scrollToTop();
        }
    });
    refresh();
}

void ScoresView::refresh() {
    m_filling = true;
    const QStringList captions = m_model.roundCaptions();
    // The items are replaced only when the model's captions differ from the ones the picker shows.
    if (captions != [this] {
            QStringList shown;
            for (int i = 0; i < m_rounds->count(); ++i)
                shown.append(m_rounds->itemText(i));
            return shown;
        }()) {
        m_rounds->clear();
        m_rounds->addItems(captions);
    }
    // Round 3 gives index 2; m_filling keeps the handler from selecting the round again.
    m_rounds->setCurrentIndex(m_model.round() - 1);
    m_filling = false;
    // The handler skipped its fill, so the fill is done here.
    fillTable();
}

void ScoresView::fillTable() {
    const QList<EntryColumn> columns = m_model.columns();
    const QList<EntryRow> rows = m_model.rows();
    const QList<QStringList> texts = m_model.texts();
    QStringList headings{QStringLiteral("Heat"), QStringLiteral("Pilot")};
    for (const EntryColumn& column : columns)
        headings.append(column.heading);
    // Saved before the row and column counts change, so the cursor can go back to the same cell
    // after the refill.
    const QModelIndex current = m_table->currentIndex();
    m_table->setColumnCount(static_cast<int>(headings.size()));
    m_table->setRowCount(static_cast<int>(rows.size()));
    m_table->setHorizontalHeaderLabels(headings);
    for (int row = 0; row < rows.size(); ++row) {
        m_table->setItem(row, 0, fixedItem(QString::number(rows[row].heat)));
        m_table->setItem(row, 1, fixedItem(rows[row].name));
        for (int column = 0; column < columns.size(); ++column) {
            const QString& text = texts[row][column];
            QTableWidgetItem* item =
                columns[column].editable() ? new QTableWidgetItem(text) : fixedItem(text);
            item->setTextAlignment(Qt::AlignCenter);
            if (!columns[column].editable()) {
                QFont font = item->font();
                // Read-only score columns are bold; other computed parts stay plain.
                font.setBold(columns[column].part == EntryColumn::Part::Score);
                item->setFont(font);
            }
            m_table->setItem(row, column + LeadingColumns, item);
        }
    }
    m_table->resizeColumnsToContents();
    // If the row no longer exists, the cursor stays wherever the table left it.
    if (current.isValid() && current.row() < m_table->rowCount())
        m_table->setCurrentCell(current.row(), current.column());
    // Any refusal message is replaced by the progress text on every fill.
    m_status->setProblem(false);
    m_status->setText(m_model.progressText());
}

std::optional<QString> ScoresView::commit(const QModelIndex& index, const QString& text) {
    // Table column 3 is model column 1.
    const std::optional<QString> reason =
        m_model.enter(index.row(), index.column() - LeadingColumns, text);
    // The document's change refills the table through the window; fill it
    // here as well so the heat's scores follow at once.
    if (!reason)
        QTimer::singleShot(0, this, [this] { fillTable(); });
    return reason;
}

void ScoresView::showRefusal(const QString& reason) {
    m_status->setProblem(true);
    m_status->setText(reason);
}

void ScoresView::moveOn(const QModelIndex& index) {
    // The model gives nothing when there is no further cell, and then no editor is opened.
    const std::optional<std::pair<int, int>> next =
        m_model.next(index.row(), index.column() - LeadingColumns);
    if (!next)
        return;
    // The refill runs first so the editor opens on a freshly made item; for example, row 1, model
    // column 0 becomes table cell (1, 2).
    QTimer::singleShot(0, this, [this, next] {
        fillTable();
        m_table->setCurrentCell(next->first, next->second + LeadingColumns);
        m_table->editItem(m_table->item(next->first, next->second + LeadingColumns));
    });
}

void ScoresView::startEntry() {
    // An empty round has no cell to edit.
    if (m_table->rowCount() == 0)
        return;
    // Focus comes first, so typing goes into the editor opened below.
    m_table->setFocus();
    m_table->setCurrentCell(0, LeadingColumns + m_model.firstEntryColumn());
    m_table->editItem(m_table->currentItem());
}

} // namespace rostrix
