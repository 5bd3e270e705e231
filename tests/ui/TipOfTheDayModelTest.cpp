#include "ui/TipOfTheDayModel.h"

#include "MemorySettingsStore.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace rostrix::testing {
namespace {

const QString section = QStringLiteral("Options");
const QString key = QStringLiteral("Show Tips at Startup");

class TipOfTheDayModelTest : public ::testing::Test {
protected:
    void writeTips(const QByteArray& bytes) {
        QFile file(folder.filePath(QStringLiteral("rx2td.tod")));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
    }
    void writeTipCount(int count) {
        QByteArray bytes;
        for (int i = 1; i <= count; ++i)
            bytes += "Tip " + QByteArray::number(i) + "\r\n";
        writeTips(bytes);
    }
    void storePosition(const QString& text) { store.values.insert({section, key}, text); }
    std::optional<QString> storedPosition() const { return store.readSetting(section, key); }

    QTemporaryDir folder;
    MemorySettingsStore store;
    TipOfTheDayModel model{store, folder.path()};
};

TEST_F(TipOfTheDayModelTest, OpeningShowsTheTipAfterTheStoredOne) {
    struct Case {
        std::optional<QString> stored;
        int tipCount;
        QString shown;
    };
    const Case cases[] = {
        {std::nullopt, 5, QStringLiteral("Tip 1")},        // first run
        {QStringLiteral("5"), 3, QStringLiteral("Tip 1")}, // the file shrank: 6 wraps
        {QStringLiteral("3"), 3, QStringLiteral("Tip 1")}, // after the last tip
        {QStringLiteral("1"), 3, QStringLiteral("Tip 2")},
        {QStringLiteral("2"), 3, QStringLiteral("Tip 3")},
        {QStringLiteral("0"), 3, QStringLiteral("Tip 1")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stored.value_or(QStringLiteral("<none>")).toStdString());
        MemorySettingsStore caseStore;
        if (c.stored)
            caseStore.values.insert({section, key}, *c.stored);
        writeTipCount(c.tipCount);
        TipOfTheDayModel caseModel(caseStore, folder.path());
        caseModel.open();
        EXPECT_EQ(caseModel.tipText(), c.shown);
        EXPECT_TRUE(caseModel.loadTipsAtStartupChecked());
    }
}

TEST_F(TipOfTheDayModelTest, FirstRunStoresPositionOneOnClosing) {
    writeTipCount(5);
    model.open();
    EXPECT_EQ(store.writes, 0);
    model.close();
    EXPECT_EQ(storedPosition(), QStringLiteral("1"));
}

TEST_F(TipOfTheDayModelTest, NextTipWalksOnAndWrapsToTheFirst) {
    writeTipCount(3);
    model.open();
    QStringList shown{model.tipText()};
    for (int i = 0; i < 4; ++i) {
        model.showNextTip();
        shown << model.tipText();
    }
    EXPECT_EQ(shown, (QStringList{u"Tip 1"_s, u"Tip 2"_s, u"Tip 3"_s, u"Tip 1"_s, u"Tip 2"_s}));
    model.close();
    EXPECT_EQ(storedPosition(), QStringLiteral("2"));

    // The next showing goes on after the tip last displayed.
    TipOfTheDayModel next(store, folder.path());
    next.open();
    EXPECT_EQ(next.tipText(), QStringLiteral("Tip 3"));
}

TEST_F(TipOfTheDayModelTest, MissingFileShowsTheNotFoundTextAndKeepsTheStoredPosition) {
    storePosition(QStringLiteral("4"));
    model.open();
    EXPECT_EQ(model.tipText(),
              QStringLiteral("That the rx2td.tod file was not found? \r\n\r\nCreate a text file "
                             "named rx2td.tod using NotePad with 1 tip per line. Then place it "
                             "in the same directory as the application. "));
    EXPECT_EQ(model.tipPosition(), 4);
    model.close();
    EXPECT_EQ(storedPosition(), QStringLiteral("4"));
}

TEST_F(TipOfTheDayModelTest, NextTipWithoutTipsKeepsTheTextAndGoesToPositionOne) {
    storePosition(QStringLiteral("4"));
    model.open();
    const QString notFound = model.tipText();
    model.showNextTip();
    EXPECT_EQ(model.tipText(), notFound);
    model.close();
    EXPECT_EQ(storedPosition(), QStringLiteral("1"));
}

TEST_F(TipOfTheDayModelTest, EmptyFileKeepsTheDesignedTextAtPositionOne) {
    writeTips({});
    storePosition(QStringLiteral("7"));
    model.open();
    EXPECT_EQ(model.tipText(), TipOfTheDayModel::designedTipText());
    EXPECT_NE(model.tipText(), TipOfTheDayModel::notFoundText());
    EXPECT_EQ(model.tipPosition(), 1);
    model.close();
    EXPECT_EQ(storedPosition(), QStringLiteral("1"));
}

TEST_F(TipOfTheDayModelTest, StoredPositionsThatAreNoWholeNumberCountAsZero) {
    const struct {
        std::optional<QString> stored;
        qint32 position;
    } cases[] = {
        {std::nullopt, 0},
        {QStringLiteral("12"), 12},
        {QStringLiteral(" 3 "), 3},
        {QStringLiteral("2147483647"), 2147483647},
        {QStringLiteral("-1"), 0},
        {QStringLiteral("abc"), 0},
        {QStringLiteral("2.5"), 0},
        {QStringLiteral("3x"), 0},
        {QStringLiteral(""), 0},
        {QStringLiteral("2147483648"), 0},
        {QStringLiteral("99999999999999999999"), 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.stored.value_or(QStringLiteral("<none>")).toStdString());
        EXPECT_EQ(TipOfTheDayModel::positionFromText(c.stored), c.position);
    }
}

TEST_F(TipOfTheDayModelTest, BadStoredPositionShowsTheFirstTip) {
    writeTipCount(3);
    for (const QString& stored : {u"-7"_s, u"lots"_s}) {
        storePosition(stored);
        TipOfTheDayModel caseModel(store, folder.path());
        caseModel.open();
        EXPECT_EQ(caseModel.tipText(), QStringLiteral("Tip 1")) << stored.toStdString();
    }
}

TEST_F(TipOfTheDayModelTest, LargestStoredPositionWrapsWithoutOverflow) {
    writeTipCount(2);
    storePosition(QStringLiteral("2147483647"));
    model.open();
    EXPECT_EQ(model.tipText(), QStringLiteral("Tip 1"));
    EXPECT_EQ(model.tipPosition(), 1);
}

TEST_F(TipOfTheDayModelTest, EveryLineIsATipInFileOrder) {
    const struct {
        QString text;
        QStringList tips;
    } cases[] = {
        {QString(), {}},
        {u"one"_s, {u"one"_s}},
        {u"one\r\n"_s, {u"one"_s}},
        {u"one\r\ntwo"_s, {u"one"_s, u"two"_s}},
        {u"one\ntwo\n"_s, {u"one"_s, u"two"_s}},
        {u"one\rtwo\r"_s, {u"one"_s, u"two"_s}},
        // Empty lines are tips with an empty text.
        {u"one\r\n\r\nthree\r\n"_s, {u"one"_s, QString(), u"three"_s}},
        {u"\r\n"_s, {QString()}},
        {u"  spaced  \r\n"_s, {u"  spaced  "_s}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text.toStdString());
        EXPECT_EQ(TipOfTheDayModel::tipsFromText(c.text), c.tips);
    }
}

TEST_F(TipOfTheDayModelTest, EmptyLineIsShownAsAnEmptyTip) {
    writeTips("first\r\n\r\nthird\r\n");
    storePosition(QStringLiteral("1"));
    model.open();
    EXPECT_EQ(model.tipText(), QString());
    model.showNextTip();
    EXPECT_EQ(model.tipText(), QStringLiteral("third"));
}

TEST_F(TipOfTheDayModelTest, TipsAreReadAsUtf8OrWindows1252) {
    writeTips("Caf\xc3\xa9 first\r\n");
    model.open();
    EXPECT_EQ(model.tipText(), QStringLiteral("Caf\u00e9 first"));
    writeTips("Caf\xe9 second\r\n");
    TipOfTheDayModel older(store, folder.path());
    older.open();
    EXPECT_EQ(older.tipText(), QStringLiteral("Caf\u00e9 second"));
    // An editor's byte order mark is no part of the first tip.
    writeTips("\xef\xbb\xbfMarked first\r\n");
    TipOfTheDayModel marked(store, folder.path());
    marked.open();
    EXPECT_EQ(marked.tipText(), QStringLiteral("Marked first"));
}

TEST_F(TipOfTheDayModelTest, TipsAreReadAfreshForEveryShowing) {
    writeTipCount(2);
    model.open();
    model.close();
    writeTips("New first\r\nNew second\r\n");
    TipOfTheDayModel next(store, folder.path());
    next.open();
    EXPECT_EQ(next.tipText(), QStringLiteral("New second"));
}

TEST_F(TipOfTheDayModelTest, LoadTipsRefusesAnEmptyNameAndAMissingFile) {
    writeTipCount(2);
    EXPECT_FALSE(model.loadTips(QString()));
    EXPECT_FALSE(model.loadTips(folder.filePath(QStringLiteral("other.tod"))));
    // A folder of the tips file's name is no tips file either.
    EXPECT_FALSE(model.loadTips(folder.path()));
    EXPECT_EQ(model.tipText(), TipOfTheDayModel::designedTipText());
    EXPECT_TRUE(model.loadTips(folder.filePath(QStringLiteral("rx2td.tod"))));
    EXPECT_EQ(model.tipText(), QStringLiteral("Tip 1"));
}

TEST_F(TipOfTheDayModelTest, UnreadableFileIsReportedAsSuchAndKeepsThePosition) {
    writeTipCount(2);
    QFile file(folder.filePath(QStringLiteral("rx2td.tod")));
    ASSERT_TRUE(file.setPermissions(QFileDevice::WriteOwner));
    if (file.open(QIODevice::ReadOnly))
        GTEST_SKIP() << "running with rights that read any file";
    storePosition(QStringLiteral("1"));
    model.open();
    EXPECT_TRUE(model.tipText().startsWith(QStringLiteral("LoadTips() Error # ")))
        << model.tipText().toStdString();
    model.close();
    EXPECT_EQ(storedPosition(), QStringLiteral("1"));
}

TEST_F(TipOfTheDayModelTest, TipsFileLiesInTheProgramFolder) {
    EXPECT_EQ(model.tipsFilePath(), QDir(folder.path()).filePath(QStringLiteral("rx2td.tod")));
}

} // namespace
} // namespace rostrix::testing
