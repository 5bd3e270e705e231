#include "display/WideLayoutModel.h"

#include <QRect>
#include <gtest/gtest.h>

using namespace rostrix;

namespace {

QRect area(const PanelCell& cell) {
    return QRect(cell.column, cell.row, cell.columnSpan, cell.rowSpan);
}

bool growsWide(const WideLayoutModel& layout, const PanelCell& cell) {
    for (int column = cell.column; column < cell.column + cell.columnSpan; ++column)
        if (layout.columnStretch(column) > 0)
            return true;
    return false;
}

bool growsTall(const WideLayoutModel& layout, const PanelCell& cell) {
    for (int row = cell.row; row < cell.row + cell.rowSpan; ++row)
        if (layout.rowStretch(row) > 0)
            return true;
    return false;
}

} // namespace

TEST(WideLayoutModelTest, FramesAreFoundByTheirTags) {
    const WideLayoutModel layout;
    const QStringList tags = {QStringLiteral("GENERATE"), QStringLiteral("BUTTON"),
                              QStringLiteral("OUTPUT"),   QStringLiteral("CONTEST"),
                              QStringLiteral("ADDEDIT"),  QStringLiteral("ZONE"),
                              QStringLiteral("PILOTS")};
    for (int i = 0; i < tags.size(); ++i)
        EXPECT_EQ(layout.findFrameByTag(tags[i]), i) << tags[i].toStdString();
    EXPECT_EQ(layout.findFrameByTag(QStringLiteral("zone")), -1);
    EXPECT_EQ(layout.findFrameByTag(QString()), -1);
}

// In both layouts the panels fill the grid without overlapping (the new-zone
// panel shares the add/edit panel's cell), and the pilot list and the output
// area take extra width and height while the edit panels do not.
TEST(WideLayoutModelTest, BothLayoutsTileTheGridAndGrowThePilotListAndOutput) {
    WideLayoutModel layout;
    for (const bool wide : {false, true}) {
        layout.setWideChecked(wide);
        const QRect whole(0, 0, WideLayoutModel::ColumnCount, WideLayoutModel::RowCount);
        for (int i = 0; i < WideLayoutModel::PanelCount; ++i) {
            EXPECT_TRUE(whole.contains(area(layout.cell(i)))) << wide << " " << i;
            for (int j = i + 1; j < WideLayoutModel::PanelCount; ++j) {
                const bool sharing = i == WideLayoutModel::AddEdit && j == WideLayoutModel::Zone;
                EXPECT_EQ(area(layout.cell(i)).intersects(area(layout.cell(j))), sharing)
                    << wide << " " << i << " " << j;
            }
        }
        for (const int panel : {WideLayoutModel::Pilots, WideLayoutModel::Output}) {
            EXPECT_TRUE(growsWide(layout, layout.cell(panel))) << wide << " " << panel;
            EXPECT_TRUE(growsTall(layout, layout.cell(panel))) << wide << " " << panel;
        }
        for (const int panel :
             {WideLayoutModel::AddEdit, WideLayoutModel::Generate, WideLayoutModel::Contest})
            EXPECT_FALSE(growsWide(layout, layout.cell(panel))) << wide << " " << panel;
    }
    EXPECT_EQ(layout.cell(-1), (PanelCell{0, 0, 0, 0}));
    EXPECT_EQ(layout.cell(WideLayoutModel::PanelCount), (PanelCell{0, 0, 0, 0}));
}

TEST(WideLayoutModelTest, EachLayoutPlacesTheCommandPanelAndHasItsOwnSize) {
    WideLayoutModel layout;
    ASSERT_FALSE(layout.isWide());
    const PanelCell normalOutput = layout.cell(WideLayoutModel::Output);
    const PanelCell normalButtons = layout.cell(WideLayoutModel::Buttons);
    // Normal: the command panel stands right of the output area.
    EXPECT_EQ(normalButtons.row, normalOutput.row);
    EXPECT_EQ(normalButtons.column, normalOutput.column + normalOutput.columnSpan);
    EXPECT_EQ(layout.designWindowSize(), QSize(10425 / 15, 600));

    layout.applyLayout();
    EXPECT_TRUE(layout.isWide());
    // Wide: the output area spans the whole width, the command panel is at
    // the top right.
    EXPECT_EQ(layout.cell(WideLayoutModel::Output).columnSpan, WideLayoutModel::ColumnCount);
    EXPECT_EQ(layout.cell(WideLayoutModel::Buttons).row, 0);
    EXPECT_EQ(layout.cell(WideLayoutModel::Buttons).column, WideLayoutModel::ColumnCount - 1);
    EXPECT_EQ(layout.designWindowSize(), QSize(11970 / 15, 600));

    layout.applyLayout();
    EXPECT_FALSE(layout.isWide());
    EXPECT_EQ(layout.cell(WideLayoutModel::Buttons), normalButtons);
}

TEST(WideLayoutModelTest, WindowIsCentredWithWholePixels) {
    EXPECT_EQ(WideLayoutModel::centredPosition(QSize(1280, 900), QSize(798, 601)),
              QPoint(241, 149));
    EXPECT_EQ(WideLayoutModel::centredPosition(QSize(640, 480), QSize(640, 480)), QPoint(0, 0));
}
