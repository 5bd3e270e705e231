#pragma once

#include "FakeServices.h"
#include "mainwindow/MainFormModel.h"

#include <algorithm>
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
    ContestDocument& document() { return model.document(); }

    // Types the names, picks the frequency (when listed) and presses Add New.
    void addThroughPanel(const QString& first, const QString& last, const QString& frequency) {
        state().txtFirstName.text = first;
        state().txtLastName.text = last;
        model.pickers().selectFrequency(
            static_cast<int>(state().comboFreq.items.indexOf(frequency)));
        model.roster().addNewClicked();
    }

    // Adds `count` pilots on made-up names P0 Pilot, P1 Pilot, ... with the
    // frequency; a name already added on another frequency is added again
    // (the same-name question answered Yes).
    void addPilots(int count, const QString& frequency) {
        for (int i = 0; i < count; ++i) {
            const QString first = QStringLiteral("P%1").arg(i);
            const bool listed = std::any_of(
                document().roster().master().begin(), document().roster().master().end(),
                [&first](const QString& entry) {
                    return entry.endsWith(QStringLiteral("} - ") + first + QStringLiteral(" Pilot"));
                });
            if (listed)
                fakes.messageBoxes.answers.push_front(MessageAnswer::Yes);
            addThroughPanel(first, QStringLiteral("Pilot"), frequency);
            // That question is the fixture's, not one a test looks at.
            if (listed)
                fakes.messageBoxes.requests.removeLast();
        }
    }

    int visiblePosition(const QString& entry) {
        return static_cast<int>(state().lstPilots.items.indexOf(entry));
    }

    FakeServices fakes;
    MainFormModel model{fakes.services()};
};

} // namespace rostrix::testing
