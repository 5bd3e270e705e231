#pragma once

#include <QList>
#include <QString>
#include <QStringList>

namespace rostrix {

// A text laid out with blanks for a fixed-pitch font (round cards, reports),
// in blocks that belong together on paper: a page break falls between
// blocks where it can.
struct FixedPitchText {
    // The first header line of its pages.
    QString title;
    QList<QStringList> blocks;

    // Splits a text (CR LF or LF lines) into blocks at every run of two or
    // more empty lines; empty lines around the blocks are dropped.
    static FixedPitchText fromText(const QString& title, const QString& text);

    int widestLine() const;
};

} // namespace rostrix
