#include "storage/WindowPlacementSettings.h"

#include "storage/ConfigurationKeys.h"

#include <algorithm>
#include <array>

namespace rostrix {

namespace {

std::optional<int> readNumber(const IniDocument& document, ConfigKey id) {
    const std::optional<QString> text = ConfigurationKeys::stored(document, id);
    if (!text)
        return std::nullopt;
    bool ok = false;
    const int value = text->trimmed().toInt(&ok);
    return ok ? std::optional<int>(value) : std::nullopt;
}

} // namespace

WindowPlacementSettings WindowPlacementSettings::read(const IniFile& file) {
    const IniDocument document = file.snapshot();
    WindowPlacementSettings settings;
    const std::array<std::optional<int>, 4> numbers = {
        readNumber(document, ConfigKey::WindowLeft), readNumber(document, ConfigKey::WindowTop),
        readNumber(document, ConfigKey::WindowWidth), readNumber(document, ConfigKey::WindowHeight)};
    const bool complete =
        std::all_of(numbers.begin(), numbers.end(), [](const auto& n) { return n.has_value(); });
    if (complete && *numbers[2] > 0 && *numbers[3] > 0)
        settings.normalGeometry = QRect(*numbers[0], *numbers[1], *numbers[2], *numbers[3]);
    settings.maximized = readNumber(document, ConfigKey::WindowMaximized).value_or(0) != 0;
    settings.splitters.rosterWidth =
        std::max(readNumber(document, ConfigKey::RosterWidth).value_or(0), 0);
    settings.splitters.upperHeight =
        std::max(readNumber(document, ConfigKey::UpperHeight).value_or(0), 0);
    return settings;
}

std::optional<FileError> WindowPlacementSettings::write(const IniFile& file) const {
    QList<ConfigurationWrite> writes;
    if (normalGeometry) {
        writes.append({ConfigKey::WindowLeft, QString::number(normalGeometry->x())});
        writes.append({ConfigKey::WindowTop, QString::number(normalGeometry->y())});
        writes.append({ConfigKey::WindowWidth, QString::number(normalGeometry->width())});
        writes.append({ConfigKey::WindowHeight, QString::number(normalGeometry->height())});
    }
    writes.append({ConfigKey::WindowMaximized, maximized ? QStringLiteral("1") : QStringLiteral("0")});
    writes.append({ConfigKey::RosterWidth, QString::number(splitters.rosterWidth)});
    writes.append({ConfigKey::UpperHeight, QString::number(splitters.upperHeight)});
    return ConfigurationKeys::write(file, writes);
}

} // namespace rostrix
