#pragma once

#include "core/FileStamp.h"
#include "core/MessageBoxService.h"

#include <QString>
#include <optional>

namespace rostrix {

// What a file (the contest, the roster) held when the window opened or last
// saved it. A save back over that file is checked against it, and when
// another program or another run changed the file meanwhile the director is
// asked: overwrite it, save under another name, or cancel.
class OpenedFileGuard {
public:
    enum class Choice { Overwrite, SaveElsewhere, Cancel };

    void remember(const QString& path, const std::optional<FileStamp>& stamp);
    void forget();
    // The remembered file; empty when none.
    const QString& path() const { return m_path; }

    // The stamp a save to path is checked against: the remembered one when
    // path names the remembered file, however spelled; else nothing.
    std::optional<FileStamp> stampFor(const QString& path) const;

    // kind names the file in the question ("contest", "pilot list").
    static MessageRequest changedQuestion(const QString& kind, const QString& path);
    static Choice ask(MessageBoxService& messages, const QString& kind, const QString& path);

private:
    QString m_path;
    std::optional<FileStamp> m_stamp;
};

} // namespace rostrix
