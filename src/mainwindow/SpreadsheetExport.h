#pragma once

#include "core/ContestInfo.h"
#include "core/ExportChoices.h"
#include "core/GeneratedContest.h"
#include "excel/ExcelExporter.h"
#include "excel/ExportProgress.h"

#include <QString>
#include <functional>
#include <optional>

namespace rostrix {

// The workbook export as the main window uses it: whether it can run at all
// (the window's ExcelAvailable) and the export itself.
class SpreadsheetExport {
public:
    virtual ~SpreadsheetExport() = default;
    virtual bool available() const = 0;
    virtual ExportResult exportWorkbook(const GeneratedContest& contest, const ContestInfo& info,
                                        const ExportChoices& choices, const QString& programFolder,
                                        const QString& fileName,
                                        const ExportProgressCallback& progress) = 0;
};

// The export built into the program: always available.
class BuiltInSpreadsheetExport : public SpreadsheetExport {
public:
    BuiltInSpreadsheetExport(MessageBoxService& messages, StatusSink& status)
        : m_messages(messages), m_status(status) {}

    // The standings the score sheet is filled with; nothing leaves it for
    // typing.
    void setStandingsSource(std::function<std::optional<Standings>()> source) {
        m_standingsSource = std::move(source);
    }

    bool available() const override { return true; }
    ExportResult exportWorkbook(const GeneratedContest& contest, const ContestInfo& info,
                                const ExportChoices& choices, const QString& programFolder,
                                const QString& fileName,
                                const ExportProgressCallback& progress) override {
        ExcelExporter exporter(m_messages, m_status);
        exporter.setProgressCallback(progress);
        const std::optional<Standings> standings =
            m_standingsSource ? m_standingsSource() : std::nullopt;
        if (standings)
            exporter.setStandings(&*standings);
        return exporter.exportWorkbook(contest, info, choices, programFolder, fileName);
    }

private:
    MessageBoxService& m_messages;
    StatusSink& m_status;
    std::function<std::optional<Standings>()> m_standingsSource;
};

} // namespace rostrix
