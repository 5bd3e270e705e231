#include "ui/AboutBoxTexts.h"

#include "core/MessageBoxService.h"

namespace rostrix {

AboutBoxTexts AboutBoxTexts::forVersion(const ProgramVersion& version) {
    AboutBoxTexts texts;
    texts.caption = QStringLiteral("About Project1");
    texts.title = applicationTitle();
    texts.version = QStringLiteral("Version ") + version.text();
    texts.description = QStringLiteral(
        "Rosters, contest matrices and contest paperwork for radio-controlled model contests.");
    return texts;
}

} // namespace rostrix
