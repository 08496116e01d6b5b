// --help, --version and the start without a display.
#include "app/desktop_command_line.h"

#include "shell/program_facts.h"

#include <QByteArray>

#include <cstdio>
#include <cstdlib>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

namespace ravelle::app {

const char* const kDesktopHelp =
    "Usage: ravelle [--help | --version] [Qt options]\n"
    "\n"
    "Starts the Ravelle desktop program: Truth-in-Lending APRs and amortization schedules, Rule\n"
    "of 78s refunds and their printed reports. It needs a display; for the command line use\n"
    "ravelle-cli.\n"
    "\n"
    "Options:\n"
    "  --help                     this text\n"
    "  --version                  the program's version\n"
    "  -platform NAME             the Qt platform to use instead of the display's, such as\n"
    "                             offscreen (as QT_QPA_PLATFORM=NAME does)\n"
    "\n"
    "The other options every Qt program takes (-display, -style, -reverse ...) are accepted too.\n"
    "\n"
    "Files: a copy whose data files stand beside its binary keeps its settings there. An\n"
    "installed copy keeps each user's settings in ~/.config/ravelle (or "
    "$XDG_CONFIG_HOME/ravelle),\n"
    "made from the installed defaults on first start, and reads its notice texts and picture\n"
    "from the folder share/ravelle beside its bin folder (../share/ravelle).\n"
    "\n"
    "Exit status: 0 when the program ends, also after a start-up problem it has shown in a box;\n"
    "1 when no display can be opened.\n";

namespace {

// Messages Qt gives while the QApplication is being made: shown afterwards when it starts,
// dropped when it cannot (the one line of StartApplicationOrExplain says it all).
struct HeldMessage {
    QtMsgType type;
    QByteArray category;
    QString text;
};
std::vector<HeldMessage> heldMessages;

std::string Variable(const char* name) {
    const char* value = std::getenv(name);
    return value == nullptr ? std::string() : std::string(value);
}

std::string WhyNoDisplay() {
    const std::string x11 = Variable("DISPLAY");
    const std::string wayland = Variable("WAYLAND_DISPLAY");
    if (x11.empty() && wayland.empty()) {
        return "neither DISPLAY nor WAYLAND_DISPLAY is set";
    }
    if (!x11.empty()) {
        return "cannot open the display \"" + x11 + "\"";
    }
    return "cannot open the Wayland display \"" + wayland + "\"";
}

void HoldOrExplain(QtMsgType type, const QMessageLogContext& context, const QString& text) {
    if (type == QtFatalMsg) {
        const std::string line =
            "ravelle: no display: " + WhyNoDisplay() + "; for the command line use ravelle-cli\n";
        std::fputs(line.c_str(), stderr);
        std::fflush(stderr);
        std::_Exit(1);
    }
    heldMessages.push_back(
        {type, QByteArray(context.category != nullptr ? context.category : ""), text});
}

} // namespace

std::optional<int> AnswerInformationOptions(int argc, char** argv, std::ostream& out) {
    for (int index = 1; index < argc; ++index) {
        const std::string_view argument(argv[index]);
        if (argument == "--help" || argument == "-h") {
            out << kDesktopHelp;
            return 0;
        }
        if (argument == "--version") {
            out << "ravelle " << shell::VersionText() << '\n';
            return 0;
        }
    }
    return std::nullopt;
}

std::unique_ptr<QApplication> StartApplicationOrExplain(int& argc, char** argv) {
    const QtMessageHandler previous = qInstallMessageHandler(HoldOrExplain);
    auto application = std::make_unique<QApplication>(argc, argv);
    qInstallMessageHandler(previous);
    for (const HeldMessage& message : heldMessages) {
        const QMessageLogContext context(nullptr, 0, nullptr, message.category.constData());
        if (previous != nullptr) {
            previous(message.type, context, message.text);
        } else {
            qt_message_output(message.type, context, message.text);
        }
    }
    heldMessages.clear();
    return application;
}

} // namespace ravelle::app
