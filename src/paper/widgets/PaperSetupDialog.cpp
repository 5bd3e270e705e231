#include "paper/widgets/PaperSetupDialog.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QDoubleSpinBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QRadioButton>

namespace rostrix {

namespace {

constexpr double LargestMargin = 100.0;

} // namespace

QList<QPageSize::PageSizeId> PaperSetupDialog::papers() {
    return {QPageSize::A3, QPageSize::A4, QPageSize::A5, QPageSize::Letter, QPageSize::Legal};
}

PaperSetupDialog::PaperSetupDialog(const PageSetup& current, QWidget* parent)
    : QDialog(parent), m_current(current) {
    setObjectName(QStringLiteral("frmPageSetup"));
    setWindowTitle(QStringLiteral("Page Setup"));
    auto* form = new QFormLayout(this);

    m_paper = new QComboBox(this);
    m_paper->setObjectName(QStringLiteral("cboPaper"));
    bool currentListed = false;
    for (QPageSize::PageSizeId id : papers()) {
        const QSizeF size = QPageSize::size(id, QPageSize::Millimeter);
        m_paper->addItem(QPageSize::name(id), size);
        if (qAbs(size.width() - current.paperWidth) < 0.5 &&
            qAbs(size.height() - current.paperHeight) < 0.5) {
            m_paper->setCurrentIndex(m_paper->count() - 1);
            currentListed = true;
        }
    }
    if (!currentListed) {
        m_paper->addItem(current.paperName, QSizeF(current.paperWidth, current.paperHeight));
        m_paper->setCurrentIndex(m_paper->count() - 1);
    }
    form->addRow(QStringLiteral("Paper:"), m_paper);

    auto* turns = new QHBoxLayout;
    m_portrait = new QRadioButton(QStringLiteral("Portrait"), this);
    m_portrait->setObjectName(QStringLiteral("optPortrait"));
    m_landscape = new QRadioButton(QStringLiteral("Landscape"), this);
    m_landscape->setObjectName(QStringLiteral("optLandscape"));
    (current.orientation == PageOrientation::Landscape ? m_landscape : m_portrait)->setChecked(true);
    turns->addWidget(m_portrait);
    turns->addWidget(m_landscape);
    form->addRow(QStringLiteral("Orientation:"), turns);

    m_left = marginBox(QStringLiteral("txtMarginLeft"), current.margins.left);
    m_top = marginBox(QStringLiteral("txtMarginTop"), current.margins.top);
    m_right = marginBox(QStringLiteral("txtMarginRight"), current.margins.right);
    m_bottom = marginBox(QStringLiteral("txtMarginBottom"), current.margins.bottom);
    form->addRow(QStringLiteral("Left margin:"), m_left);
    form->addRow(QStringLiteral("Top margin:"), m_top);
    form->addRow(QStringLiteral("Right margin:"), m_right);
    form->addRow(QStringLiteral("Bottom margin:"), m_bottom);

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    form->addRow(buttons);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
}

QDoubleSpinBox* PaperSetupDialog::marginBox(const QString& name, double value) {
    auto* box = new QDoubleSpinBox(this);
    box->setObjectName(name);
    box->setRange(0.0, LargestMargin);
    box->setDecimals(1);
    box->setSuffix(QStringLiteral(" mm"));
    box->setValue(value);
    return box;
}

PageSetup PaperSetupDialog::pageSetup() const {
    PageSetup setup = m_current;
    const QSizeF size = m_paper->currentData().toSizeF();
    setup.paperName = m_paper->currentText();
    setup.paperWidth = size.width();
    setup.paperHeight = size.height();
    setup.orientation =
        m_landscape->isChecked() ? PageOrientation::Landscape : PageOrientation::Portrait;
    setup.margins = {m_left->value(), m_top->value(), m_right->value(), m_bottom->value()};
    return setup;
}

} // namespace rostrix
