#include "display/WideLayoutModel.h"

namespace rostrix {

namespace {

constexpr int NormalButtonsLeft = 584;
constexpr int WideButtonsLeft = 688;
constexpr int NormalOutputWidth = 569;
constexpr int WideOutputWidth = 777;
constexpr int ButtonsBelowOutput = 8;

} // namespace

WideLayoutModel::WideLayoutModel()
    : m_panels{
          {QStringLiteral("GENERATE"), QStringLiteral(" Rostrix V2 "), QRect(504, 32, 177, 177)},
          {QStringLiteral("BUTTON"), QString(), QRect(584, 288, 97, 241)},
          {QStringLiteral("OUTPUT"), QStringLiteral("Frame4"), QRect(8, 280, 569, 249)},
          {QStringLiteral("CONTEST"), QStringLiteral(" Contest Information "),
           QRect(248, 216, 433, 57)},
          {QStringLiteral("ADDEDIT"), QStringLiteral(" Add / Edit Pilot "),
           QRect(248, 32, 225, 177)},
          {QStringLiteral("ZONE"), QStringLiteral(" Add a new ZONE "), QRect(248, 32, 225, 177)},
          {QStringLiteral("PILOTS"), QString(), QRect(8, 32, 233, 241)},
      } {}

QRect WideLayoutModel::panelRect(int index) const {
    return index >= 0 && index < m_panels.size() ? m_panels[index].rect : QRect();
}

int WideLayoutModel::findFrameByTag(const QString& tag) const {
    for (qsizetype i = 0; i < m_panels.size(); ++i)
        if (m_panels[i].tag == tag)
            return static_cast<int>(i);
    return -1;
}

void WideLayoutModel::applyLayout() {
    QRect& buttons = m_panels[Buttons].rect;
    QRect& output = m_panels[Output].rect;
    m_wide = !m_wide;
    if (m_wide) {
        buttons.moveTo(WideButtonsLeft, m_panels[Generate].rect.top());
        output.setWidth(WideOutputWidth);
    } else {
        buttons.moveTo(NormalButtonsLeft, output.top() + ButtonsBelowOutput);
        output.setWidth(NormalOutputWidth);
    }
}

void WideLayoutModel::shiftPanels(int dy) {
    for (PanelGeometry& panel : m_panels)
        panel.rect.translate(0, dy);
}

QPoint WideLayoutModel::centredPosition(QSize screen, QSize window) {
    return {(screen.width() - window.width()) / 2, (screen.height() - window.height()) / 2};
}

} // namespace rostrix
