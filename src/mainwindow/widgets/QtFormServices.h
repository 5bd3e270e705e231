#pragma once

#include "mainwindow/FormServices.h"
#include "mainwindow/widgets/QtClock.h"
#include "mainwindow/widgets/QtMessageBoxService.h"
#include "mainwindow/widgets/QtTextMeasurer.h"

namespace rostrix {

// The Qt implementations of the form's services, owned together.
struct QtFormServices {
    QtMessageBoxService messageBoxes;
    QtClock clock;
    QtTextMeasurer textMeasurer;

    FormServices services(const QString& programFolder) {
        return FormServices{messageBoxes, clock, textMeasurer, programFolder};
    }
};

} // namespace rostrix
