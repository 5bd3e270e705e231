#pragma once

#include "options/OptionsFakes.h"
#include "options/OptionsDialogModel.h"
#include "storage/IniFile.h"

#include <QFile>
#include <QList>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <memory>

namespace rostrix::testing {

// A configuration file in a temporary folder and the fakes the settings
// dialog answers to.
class OptionsFileFixture : public ::testing::Test {
protected:
    QString path() const { return folder.filePath(QStringLiteral("rostrixv2.ini")); }

    void writeIni(const QByteArray& text) {
        QFile file(path());
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(text);
    }
    QByteArray iniBytes() const {
        QFile file(path());
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }
    // The stored value, or "<absent>".
    QString stored(const char* section, const char* key) const {
        return IniFile(path()).readString(QString::fromLatin1(section), QString::fromLatin1(key),
                                          QStringLiteral("<absent>"));
    }

    QTemporaryDir folder;
    RecordingMessageBoxes boxes;
    ScriptedFolderPicker picker;
};

// The window-free settings dialog over that file.
class OptionsFixture : public OptionsFileFixture {
protected:
    // Opens the dialog afresh, as the main window does for every showing.
    OptionsDialogModel& open() {
        model = std::make_unique<OptionsDialogModel>(path(), boxes, picker);
        model->formLoad();
        return *model;
    }
    OptionsDialogState& state() { return model->state(); }

    QStringList listTexts() const { return model->state().lstOptionNoFlyFreq.texts(); }
    QList<int> marks() const { return model->state().lstOptionNoFlyFreq.markedPositions(); }

    void add(const QString& frequency) {
        model->setNewFrequencyText(frequency);
        model->addClicked();
    }

    std::unique_ptr<OptionsDialogModel> model;
};

} // namespace rostrix::testing
