#include "storage/PilotListDocument.h"

namespace rostrix {

QString PilotListDocument::headerField(int index) const {
    switch (index) {
    case 0:
        return contest.name;
    case 1:
        return contest.contestClass;
    case 2:
        return contest.director;
    case 3:
        return contest.date;
    case 4:
        return rounds;
    case 5:
        return heats;
    case 6:
        return contestants;
    default:
        return {};
    }
}

void PilotListDocument::setHeaderField(int index, const QString& value) {
    switch (index) {
    case 0:
        contest.name = value;
        break;
    case 1:
        contest.contestClass = value;
        break;
    case 2:
        contest.director = value;
        break;
    case 3:
        contest.date = value;
        break;
    case 4:
        rounds = value;
        break;
    case 5:
        heats = value;
        break;
    case 6:
        contestants = value;
        break;
    default:
        break;
    }
}

} // namespace rostrix
