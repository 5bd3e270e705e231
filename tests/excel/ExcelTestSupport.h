#pragma once

#include "core/ContestInfo.h"
#include "core/GeneratedContest.h"
#include "core/MessageBoxService.h"
#include "excel/Workbook.h"
#include "excel/WorkbookTemplate.h"

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QList>
#include <QString>
#include <ostream>

// Readable QString values in failure messages.
inline void PrintTo(const QString& text, std::ostream* out) {
    *out << '"' << text.toStdString() << '"';
}

namespace rostrix::testing {

// The folder holding the template the program ships with.
inline QString sourceResources() {
    // The build names the source folder.
    return QDir(QStringLiteral(ROSTRIX_SOURCE_DIR)).filePath(QStringLiteral("resources"));
}

// The bytes of a file; empty when it cannot be read.
inline QByteArray fileBytes(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Writes bytes into a file, such as an older file a test expects to be
// replaced or kept; false when that failed.
inline bool writeFile(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

inline Workbook shippedTemplate() {
    return WorkbookTemplate::load(WorkbookTemplate::pathIn(sourceResources()));
}

// Pilots "First<i> Last<i>" on frequency "A<i>" (two digits).
inline QList<PilotRecord> numberedPilots(int count) {
    QList<PilotRecord> pilots;
    for (int i = 0; i < count; ++i)
        pilots.append({QStringLiteral("First%1 Last%1").arg(i),
                       QStringLiteral("A%1").arg(i, 2, 10, QLatin1Char('0')), QString()});
    return pilots;
}

// A contest where round r puts pilot p into heat ((p + r - 1) mod H) + 1, in
// the heat's next free slot; pilots that do not fit are left out.
inline GeneratedContest rotatingContest(int pilots, int rounds, int heats, int slots) {
    GeneratedContest contest;
    contest.pilots = numberedPilots(pilots);
    contest.matrix = ContestMatrix(rounds, heats, slots);
    for (int round = 1; round <= rounds; ++round) {
        QList<int> filled(heats, 0);
        for (int pilot = 0; pilot < pilots; ++pilot) {
            const int heat = (pilot + round - 1) % heats + 1;
            if (filled[heat - 1] < slots)
                contest.matrix.set(round, heat, ++filled[heat - 1], static_cast<qint16>(pilot));
        }
    }
    return contest;
}

inline ContestInfo springCup() {
    return {QStringLiteral("Spring Cup"), QStringLiteral("F3K"), QStringLiteral("Dan Director"),
            QStringLiteral("2026-05-01")};
}

// Answers every message box with OK and keeps what it was asked to show.
class RecordingMessageBoxes : public MessageBoxService {
public:
    MessageAnswer show(const MessageRequest& request) override {
        requests.append(request);
        return MessageAnswer::Ok;
    }
    QList<MessageRequest> requests;
};

} // namespace rostrix::testing
