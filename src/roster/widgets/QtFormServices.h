#pragma once

#include "roster/FormServices.h"
#include "roster/widgets/QtClock.h"
#include "roster/widgets/QtMessageBoxService.h"
#include "roster/widgets/QtTextMeasurer.h"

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
