#pragma once

#include "ui/UserSettingsStore.h"

#include <QString>
#include <QStringList>
#include <QtGlobal>
#include <optional>

namespace rostrix {

// The tip window without its widgets: reads the tips file afresh for every
// showing, walks through the tips in file order and keeps the position of
// the tip on display in the per-user store, so the next showing (in this or
// a later run) starts with the tip after it.
class TipOfTheDayModel {
public:
    static QString tipsFileName() { return QStringLiteral("rx2td.tod"); }
    static QString caption() { return QStringLiteral("Tip of the Day"); }
    static QString heading() { return QStringLiteral("Did you know..."); }
    static QString settingsSection() { return QStringLiteral("Options"); }
    // Named after the window's check box, but it holds the tip position.
    static QString positionKey() { return QStringLiteral("Show Tips at Startup"); }
    // What the tip label shows before any tip is put into it.
    static QString designedTipText();
    // Shown instead of a tip when the tips file is missing.
    static QString notFoundText();

    // The position a stored text stands for: a whole number of 0 or more;
    // anything else (missing, not a number, negative, too large) is 0.
    static qint32 positionFromText(const std::optional<QString>& stored);
    // The tips of a file's text, one per line; a line break at the very end
    // starts no further tip.
    static QStringList tipsFromText(const QString& text);

    // programFolder holds the tips file.
    TipOfTheDayModel(UserSettingsStore& store, QString programFolder);

    // Opening the window: the stored position, the ticked check box and the
    // first tip to show (or the not-found text).
    void open();
    // Reads the tips of a file and moves on to the next tip; false when the
    // name is empty or the file is missing or unreadable (the window then
    // shows the read error instead of the not-found text).
    bool loadTips(const QString& fileName);
    // Next Tip: one tip further, from the last back to the first.
    void showNextTip();
    // Puts the tip at the current position into the label, when there are tips.
    void displayCurrentTip();
    // Closing the window (OK, Escape or its close box): stores the position.
    void close();

    QString tipsFilePath() const;
    const QString& tipText() const { return m_tipText; }
    bool loadTipsAtStartupChecked() const { return m_loadTipsAtStartupChecked; }
    qint32 tipPosition() const { return m_tipPosition; }
    const QStringList& tips() const { return m_tips; }

private:
    UserSettingsStore& m_store;
    QString m_programFolder;
    QStringList m_tips;
    qint32 m_tipPosition = 0;
    QString m_tipText = designedTipText();
    bool m_loadTipsAtStartupChecked = false;
    // The error text of a tips file that is there but cannot be read.
    std::optional<QString> m_readFailure;
};

} // namespace rostrix
