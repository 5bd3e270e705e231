#include "excel/Cell.h"

namespace rostrix {

QString Cell::displayText() const {
    switch (kind) {
    case Kind::Text:
    case Kind::Formula:
        return text;
    case Kind::Number:
        return QString::number(number, 'g', 15);
    case Kind::Empty:
        break;
    }
    return QString();
}

} // namespace rostrix
