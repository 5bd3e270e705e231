/*
 * Asks how many top places go through to the fly-off and how many rounds they fly, and shows the
 * model's preview for the chosen place count under the spin boxes. Every text and decision comes
 * from FlyOffModel. The spin boxes start at its suggestions, and the preview follows each change
 * of places. OK hands both numbers to the model's draw, which either closes the dialog or returns
 * a reason that replaces the preview while the dialog stays open.
 */
#include "results/widgets/FlyOffDialog.h"

#include "scoring/FlyOffDraw.h"

#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLabel>
#include <QSpinBox>
#include <QVBoxLayout>

namespace rostrix {

FlyOffDialog::FlyOffDialog(FlyOffModel& model, QWidget* parent) : QDialog(parent), m_model(model) {
    setObjectName(QStringLiteral("frmFlyOff"));
    setWindowTitle(QStringLiteral("Fly-off"));
    auto* layout = new QVBoxLayout(this);
    auto* form = new QFormLayout;
    m_places = new QSpinBox(this);
    m_places->setObjectName(QStringLiteral("spnFlyOffPlaces"));
    // Two is the smallest place count offered; 999 only caps what can be typed.
    m_places->setRange(2, 999);
    m_places->setValue(m_model.suggestedPlaces());
    form->addRow(QStringLiteral("Top &places:"), m_places);
    m_rounds = new QSpinBox(this);
    m_rounds->setObjectName(QStringLiteral("spnFlyOffRounds"));
    m_rounds->setRange(1, FlyOffDraw::LargestRoundCount);
    m_rounds->setValue(m_model.suggestedRounds());
    form->addRow(QStringLiteral("&Rounds:"), m_rounds);
    layout->addLayout(form);
    m_preview = new QLabel(this);
    m_preview->setObjectName(QStringLiteral("lblFlyOffPreview"));
    m_preview->setWordWrap(true);
    m_preview->setMinimumWidth(360);
    layout->addWidget(m_preview);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    buttons->setObjectName(QStringLiteral("buttons"));
    layout->addWidget(buttons);
    connect(buttons, &QDialogButtonBox::accepted, this, &FlyOffDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    // Only the place count feeds the preview, so the rounds spin box is not connected.
    connect(m_places, &QSpinBox::valueChanged, this, &FlyOffDialog::showPreview);
    // Fills the preview for the suggested places, since setValue above ran before this connection
    // existed.
    showPreview();
}

void FlyOffDialog::showPreview() {
    m_preview->setText(m_model.preview(m_places->value()));
}

void FlyOffDialog::accept() {
    // A returned reason means the draw was refused.
    if (const std::optional<QString> reason = m_model.draw(m_places->value(), m_rounds->value())) {
        m_preview->setText(*reason);
        return;
    }
    QDialog::accept();
}

} // namespace rostrix
