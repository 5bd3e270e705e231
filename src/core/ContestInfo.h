#pragma once

#include <QString>

namespace rostrix {

// The four contest information boxes: name, class, director and date text,
// as the cards, files and workbook print them.
struct ContestInfo {
    QString name;
    QString contestClass;
    QString director;
    QString date;

    bool operator==(const ContestInfo&) const = default;
};

} // namespace rostrix
