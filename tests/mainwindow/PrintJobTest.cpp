#include "mainwindow/PrintCommand.h"

#include <gtest/gtest.h>

namespace rostrix::testing {
namespace {

TEST(PrintJobTest, StatusNamesThePagesPrintedOrThePrinterFailure) {
    const PrintJob job{2, QStringLiteral("Round No. 2"), QStringLiteral("Spring Cup")};
    const struct {
        int pages;
        QString status;
    } cases[] = {
        {1, QStringLiteral("Round No. 2 printed on 1 page.")},
        {3, QStringLiteral("Round No. 2 printed on 3 pages.")},
        {0, QStringLiteral("The printer could not be started.")},
    };
    for (const auto& [pages, status] : cases)
        EXPECT_EQ(job.printedStatus(pages), status) << pages;
}

} // namespace
} // namespace rostrix::testing
