#include "draw/widgets/MeetingsPage.h"

#include "draw/widgets/MeetingsTableWidget.h"

#include <QLabel>
#include <QVBoxLayout>

namespace rostrix {

MeetingsPage::MeetingsPage(QWidget* parent)
    : QWidget(parent), m_table(new MeetingsTableWidget(this)), m_legend(new QLabel(this)) {
    m_legend->setObjectName(QStringLiteral("lblMeetingsLegend"));
    m_legend->setTextFormat(Qt::RichText);
    m_legend->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Fixed);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSizeConstraint(QLayout::SetNoConstraint);
    layout->addWidget(m_table, 1);
    layout->addWidget(m_legend);
    connect(m_table, &MeetingsTableWidget::coloursChanged, this, &MeetingsPage::showLegend);
}

void MeetingsPage::showTable(const MeetingsTable& table) {
    m_table->showTable(table);
    showLegend();
}

void MeetingsPage::showLegend() {
    m_legend->setText(m_table->legendHtml(m_table->shownTable()));
}

QSize MeetingsPage::sizeHint() const {
    return m_table->sizeHint();
}

QSize MeetingsPage::minimumSizeHint() const {
    return m_table->minimumSizeHint();
}

} // namespace rostrix
