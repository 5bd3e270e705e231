#include "cli/ExitCode.h"

namespace rostrix {

QString ExitCode::helpText() {
    return QStringLiteral(
        "Exit status: 0 done (every round placed, every file asked for written),\n"
        "2 bad input or usage, or a file that cannot be read or written,\n"
        "3 a round went over the iteration limit (no paperwork made),\n"
        "4 a file changed on the disk after it was read, so it was not written over,\n"
        "5 (verify) the draw is not the one its recorded history makes, or that\n"
        "history was balanced by an earlier revision and cannot be checked.\n");
}

} // namespace rostrix
