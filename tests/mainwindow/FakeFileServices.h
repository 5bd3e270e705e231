#pragma once

#include "FakeServices.h"
#include "mainwindow/ClipboardService.h"
#include "mainwindow/DesktopService.h"
#include "mainwindow/FileDialogService.h"
#include "mainwindow/IntegerInputService.h"
#include "mainwindow/MainFormCommands.h"
#include "mainwindow/MainFormModel.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <deque>
#include <gtest/gtest.h>
#include <memory>

namespace rostrix::testing {

// Answers number questions from a script; nothing (cancelled) once it is
// used up.
class FakeIntegerInput : public IntegerInputService {
public:
    std::optional<int> askInteger(const IntegerRequest& request) override {
        requests.append(request);
        if (answers.empty())
            return std::nullopt;
        const std::optional<int> answer = answers.front();
        answers.pop_front();
        return answer;
    }

    std::deque<std::optional<int>> answers;
    QList<IntegerRequest> requests;
};

// Answers file choosers from a script (nothing = Cancel) and remembers
// every request. With the script used up it cancels.
class FakeFileDialogs : public FileDialogService {
public:
    std::optional<QString> choose(const FileDialogRequest& request) override {
        requests.append(request);
        if (answers.empty())
            return std::nullopt;
        const std::optional<QString> answer = answers.front();
        answers.pop_front();
        return answer;
    }

    std::deque<std::optional<QString>> answers;
    QList<FileDialogRequest> requests;
};

class FakeClipboard : public ClipboardService {
public:
    void clear() override {
        content.clear();
        ++clears;
    }
    void setText(const QString& text) override { content = text; }
    QString text() const override { return content; }

    QString content;
    int clears = 0;
};

class FakeDesktop : public DesktopService {
public:
    bool openFile(const QString& path) override {
        opened.append(path);
        return succeeds;
    }

    QStringList opened;
    bool succeeds = true;
};

// A main window model with the file, edit and view commands wired on, its
// program folder and configuration file in a temporary folder. The read-me
// is written there; the configuration file only when a test writes it.
class CommandsForm : public ::testing::Test {
protected:
    CommandsForm() { writeFile(QStringLiteral("readmeV2.txt"), "Welcome\r\nto the program\r\n"); }

    // Builds the model and runs its load (configuration and read-me).
    void load(SpreadsheetExport* exporter = nullptr) {
        FormServices services = fakes.services();
        services.programFolder = folder.path();
        services.fileDialogs = &dialogs;
        services.clipboard = &clipboard;
        services.desktop = &desktop;
        model = std::make_unique<MainFormModel>(services);
        commands = std::make_unique<MainFormCommands>(*model, configurationPath(), exporter);
        commands->setScreenSize(QSize(1280, 900));
        model->formLoad();
    }

    MainFormState& state() { return model->state(); }
    ContestDocument& document() { return model->document(); }

    QString path(const QString& name) const { return folder.filePath(name); }
    QString configurationPath() const { return path(QStringLiteral("rostrixv2.ini")); }

    void writeFile(const QString& name, const QByteArray& bytes) {
        QFile file(path(name));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
    }
    QByteArray readFile(const QString& name) const {
        QFile file(path(name));
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    // A configuration with the given usable frequencies, past its first run.
    void writeConfiguration(const QStringList& frequencies, const QByteArray& extra = {}) {
        QByteArray text =
            "[freq_list]\r\nentries=" + QByteArray::number(frequencies.size()) + "\r\n";
        for (int i = 0; i < frequencies.size(); ++i)
            text += QByteArray::number(i + 1) + "=" + frequencies[i].toUtf8() + "\r\n";
        text += "[PROGRAM]\r\nCONFIG=1\r\n" + extra;
        writeFile(QStringLiteral("rostrixv2.ini"), text);
    }

    // Adds pilots straight through the roster editor, as the Add New button does.
    void addPilot(const QString& frequency, const QString& first, const QString& last) {
        model->roster().addPilot(frequency, first, last, QStringLiteral("None"));
        model->roster().rebuildPilotList();
    }

    // Eight pilots P0 Pilot ... P7 Pilot on the first eight frequencies,
    // drawn into 3 rounds of 2 heats of 4; the roster counts as saved and
    // no question is left over.
    void drawEight(const QStringList& frequencies) {
        for (int i = 0; i < 8; ++i)
            addPilot(frequencies[i], QStringLiteral("P%1").arg(i), QStringLiteral("Pilot"));
        model->fields().setRoundsText(QStringLiteral("3"));
        model->fields().setHeatsText(QStringLiteral("2"));
        model->fields().setContestantsText(QStringLiteral("4"));
        model->contest().generateClicked();
        state().PilotListChanged = false;
        fakes.messageBoxes.requests.clear();
    }

    // Four pilots on four frequencies, generated with the loaded parameters.
    void generate() {
        const QStringList frequencies = {QStringLiteral("A01"), QStringLiteral("A02"),
                                         QStringLiteral("B01"), QStringLiteral("B02")};
        for (int i = 0; i < frequencies.size(); ++i)
            addPilot(frequencies[i], QStringLiteral("P%1").arg(i), QStringLiteral("Pilot"));
        model->generate().clicked();
        ASSERT_TRUE(document().drawn().hasMatrix());
    }

    void setContest(const QString& name, const QString& contestClass, const QString& director,
                    const QString& date) {
        const QString* const texts[] = {&name, &contestClass, &director, &date};
        for (int box = 0; box < 4; ++box)
            model->contestTextEdited(box, *texts[box]);
    }

    QTemporaryDir folder;
    FakeServices fakes;
    FakeFileDialogs dialogs;
    FakeClipboard clipboard;
    FakeDesktop desktop;
    std::unique_ptr<MainFormModel> model;
    std::unique_ptr<MainFormCommands> commands;
};

} // namespace rostrix::testing
