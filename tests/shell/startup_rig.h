// Test support: a main menu over a copy of the shipped files in a fresh working directory, with
// scripted message boxes and colour dialog, a recorded program end and fixed printers.
#pragma once

#include "fake_printers.h"
#include "shell/settings.h"
#include "shell/testing/scripted_message_boxes.h"
#include "shell/welcome_window.h"
#include "temporary_directory.h"

#include <QCoreApplication>
#include <QDir>

#include <filesystem>
#include <memory>
#include <string>

namespace ravelle::shell::testing {

class StartupRig {
public:
    // Copies the shipped files (from the directory the test started in, the build's bin) into a
    // fresh working directory; the main menu is made by menu().
    StartupRig() {
        for (const char* name : {"quenres.res", "QuenChk.res", "Quenems.res", "corvathlogo.bmp"}) {
            std::filesystem::copy_file(directory.previous() / name, directory.path() / name);
        }
    }
    ~StartupRig() {
        menu_.reset();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    FrmWelcome& menu() {
        if (!menu_) {
            menu_ = std::make_unique<FrmWelcome>(WelcomeServices{
                .printers = printers,
                .settings = settings,
                .programDirectory = programDirectory.isEmpty()
                                        ? QString::fromStdString(directory.path().string())
                                        : programDirectory,
                .dataDirectory = dataDirectory,
                .prepareUserFiles = prepareUserFiles,
                .anotherCopyRunning = [this] { return anotherCopy ? anotherCopy() : false; },
            });
        }
        return *menu_;
    }

    // The settings file's bytes, and the file as 30 values.
    std::string settingsBytes() const { return ReadBytes(directory.path() / "quenres.res"); }
    SettingsValues settingsLines() const {
        return SettingsFile(directory.path() / "quenres.res").readLines();
    }
    // Replaces line `line` (1 to 30) of the settings file with `text`.
    void setSettingsLine(int line, const std::string& text) {
        SettingsValues lines = settingsLines();
        lines[line - 1] = text;
        WriteSettingsLines(lines);
    }
    void WriteSettingsLines(const SettingsValues& lines) {
        std::string bytes;
        for (const std::string& value : lines) {
            bytes += value + "\r\n";
        }
        WriteBytes(directory.path() / "quenres.res", bytes);
    }

    WorkingDirectory directory;
    ScriptedMessageBoxes boxes;
    ScriptedColourDialog colours;
    RecordedProgramEnd end;
    FakePrinters printers;
    Settings settings;
    std::function<bool()> anotherCopy;
    // An installed copy's folders (user_files.h); by default the menu runs portable in `directory`.
    QString programDirectory;
    QString dataDirectory;
    std::function<void()> prepareUserFiles;

private:
    std::unique_ptr<FrmWelcome> menu_;
};

} // namespace ravelle::shell::testing
