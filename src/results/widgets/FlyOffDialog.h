#pragma once

#include "results/FlyOffModel.h"

#include <QDialog>

class QLabel;
class QSpinBox;

namespace rostrix {

// "Fly-off…": how many top places go through and how many rounds they fly,
// with who that is shown as the number changes. OK draws the fly-off; a
// refusal stays in the dialog with its reason.
class FlyOffDialog : public QDialog {
    Q_OBJECT
public:
    FlyOffDialog(FlyOffModel& model, QWidget* parent = nullptr);

    void accept() override;

private:
    void showPreview();

    FlyOffModel& m_model;
    QSpinBox* m_places = nullptr;
    QSpinBox* m_rounds = nullptr;
    QLabel* m_preview = nullptr;
};

} // namespace rostrix
