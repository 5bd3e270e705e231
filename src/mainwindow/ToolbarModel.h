#pragma once

#include <QList>
#include <QString>

namespace rostrix {

// One button of the main toolbar; separators have an empty key.
struct ToolbarButton {
    QString key; // also the hint text and the icon's key
    bool separator = false;
};

// The toolbar's eleven buttons and the routing of a pressed button to the
// menu command it stands for.
class ToolbarModel {
public:
    static const QList<ToolbarButton>& buttons();
    // The menu item whose command a button key runs ("Print" runs
    // "mnuFilePrint" even though that item is disabled); empty for an
    // unknown key.
    static QString menuItemFor(const QString& key);
};

} // namespace rostrix
