#pragma once

#include "results/ScoreEntryModel.h"
#include "results/widgets/ProblemLabel.h"

#include <QWidget>

class QComboBox;
class QLabel;
class QTableWidget;

namespace rostrix {

class ScoreEntryDelegate;

// The "Scores" tab: a round picker, the round's pilots heat by heat in
// flying order with a column per part of a result, and a line saying how
// many results are in or why a value was refused. Typing a value and
// pressing Enter takes it and goes on to the next cell; the window fills
// the table again whenever the contest changes (refresh()).
class ScoresView : public QWidget {
    Q_OBJECT
public:
    ScoresView(ScoreEntryModel& model, QWidget* parent = nullptr);

    // Fills the picker and the table from the contest as it stands.
    void refresh();
    // Starts typing into the first entry of the round's first pilot.
    void startEntry();

private:
    void fillTable();
    void showRefusal(const QString& reason);
    void moveOn(const QModelIndex& index);
    std::optional<QString> commit(const QModelIndex& index, const QString& text);

    ScoreEntryModel& m_model;
    QComboBox* m_rounds = nullptr;
    QTableWidget* m_table = nullptr;
    ProblemLabel* m_status = nullptr;
    bool m_filling = false;
};

} // namespace rostrix
