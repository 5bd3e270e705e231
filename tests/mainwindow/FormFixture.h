#pragma once

#include "FakeServices.h"
#include "mainwindow/MainFormModel.h"

#include <gtest/gtest.h>

namespace rostrix::testing {

// A loaded main window model with a frequency picker of five usable
// frequencies, as the configuration would fill it.
class LoadedForm : public ::testing::Test {
protected:
    LoadedForm() {
        model.formLoad();
        state().comboFreq.items = {QStringLiteral("A01"), QStringLiteral("A02"),
                                   QStringLiteral("B01"), QStringLiteral("B02"),
                                   QStringLiteral("C03")};
    }

    MainFormState& state() { return model.state(); }

    // Types the names, picks the frequency (when listed) and presses Add New.
    void addThroughPanel(const QString& first, const QString& last, const QString& frequency) {
        state().txtFirstName.text = first;
        state().txtLastName.text = last;
        model.pickers().selectFrequency(
            static_cast<int>(state().comboFreq.items.indexOf(frequency)));
        model.roster().addNewClicked();
    }

    // Adds `count` pilots on distinct made-up names with the frequency.
    void addPilots(int count, const QString& frequency) {
        for (int i = 0; i < count; ++i)
            addThroughPanel(QStringLiteral("P%1").arg(i), QStringLiteral("Pilot"), frequency);
    }

    int visiblePosition(const QString& entry) {
        return static_cast<int>(state().lstPilots.items.indexOf(entry));
    }

    FakeServices fakes;
    MainFormModel model{fakes.services()};
};

} // namespace rostrix::testing
