#include "mainwindow/RosterColumns.h"

#include <gtest/gtest.h>

namespace rostrix::testing {
namespace {

TEST(RosterColumnsTest, EntriesSplitIntoFrequencyZoneAndName) {
    EXPECT_EQ(RosterColumns::of(QStringLiteral("[A01] - {North} - Mary_Ann van Dam")),
              (QStringList{QStringLiteral("[A01] -"), QStringLiteral("{North} -"),
                           QStringLiteral("Mary_Ann van Dam")}));
    EXPECT_EQ(RosterColumns::of(QStringLiteral("[A01] - {} - Ann Lee")),
              (QStringList{QStringLiteral("[A01] -"), QStringLiteral("{} -"),
                           QStringLiteral("Ann Lee")}));
    // Texts that do not read back as built are shown as they stand.
    for (const char* odd :
         {"Ann Lee", "[A01] - North - Ann Lee", "[A01] - {N} - Ann", "[] - {} - Ann Lee", ""})
        EXPECT_TRUE(RosterColumns::of(QString::fromLatin1(odd)).isEmpty()) << odd;
}

TEST(RosterColumnsTest, EachColumnStartsPastTheWidestTextBeforeIt) {
    const auto width = [](const QString& text) { return static_cast<int>(text.size()) * 7; };
    const QStringList entries = {QStringLiteral("[A01] - {N} - Ann Lee"),
                                 QStringLiteral("[B02] - {Far Away} - Bob Ray"),
                                 QStringLiteral("free text, no columns")};
    // "[A01] -" is 7 characters, "{Far Away} -" 12; 10 pixels between.
    EXPECT_EQ(RosterColumns::starts(entries, width, 10), (QList<int>{0, 59, 153}));
    EXPECT_EQ(RosterColumns::starts({}, width, 10), (QList<int>{0, 10, 20}));
}

} // namespace
} // namespace rostrix::testing
