// SPDX-License-Identifier: MIT
#include "cmdline/OptionParser.h"
#include "core/Strings.h"
#include "ui/app/PlnApp.h"
#include "ui/app/StartupProbe.h"
#include "ui/qt/FontConfigWarmUp.h"

#include <QFile>
#include <QScopeGuard>

#include <cstdio>
#include <cstdlib>

namespace {

constexpr int EXIT_MISUSE = 2;
constexpr uint16_t IDS_PROGRAM_NAME = 2; // "Mealwise Calorie Counter"

// The shell starts the program with "-e" and hands the file over afterwards.
const std::vector<CDeclaredOption> OPTIONS = {
    HelpOption(),
    VersionOption(),
    {{"-e"}, "", "Opens no day: the desktop hands the files over once the program runs."},
    {{"-E"}, "", "The same as -e."}};

void PrintHelp() {
    std::fputs("Usage: mealwise [OPTIONS] [FILE.mw4 ...]\n\n"
               "Opens each day FILE, or a new empty day when none is named, in the running\n"
               "program when there is one. -- ends the options.\n\nOptions:\n",
               stdout);
    std::fputs(OptionHelpText(OPTIONS).c_str(), stdout);
}

std::vector<std::string> Encoded(const QStringList& arguments) {
    std::vector<std::string> encoded;
    for (const QString& argument : arguments)
        encoded.push_back(QFile::encodeName(argument).toStdString());
    return encoded;
}

// What the program goes on with: the files named, after "-e" when the desktop gave that.
QStringList FileArguments(const CParsedArguments& line) {
    QStringList files;
    if (line.Has("-e") || line.Has("-E"))
        files.append(QStringLiteral("-e"));
    for (const std::string& file : line.arguments)
        files.append(QFile::decodeName(QByteArray::fromStdString(file)));
    return files;
}

} // namespace

// Help and version need no display, so they are answered before the application starts; the
// rest is parsed once Qt has taken its own options (-platform, -style) off the line.
int main(int argc, char* argv[]) {
    const CParsedArguments early = ParseArguments(std::vector<std::string>(argv + 1, argv + argc),
                                                  OPTIONS, COptionsAfterArguments::Arguments);
    if (early.Has("--help")) {
        PrintHelp();
        return 0;
    }
    if (early.Has("--version")) {
        std::printf("%s\n", VersionText("mealwise", std::string(GetString(IDS_PROGRAM_NAME))).c_str());
        return 0;
    }
    CFontConfigWarmUp fonts;
    CPlnApp app(argc, argv);
    // Qt's font database ends fontconfig's configuration with the application, so the reading
    // must be over before that, however the start ends.
    const auto readFontsFirst = qScopeGuard([&fonts] { fonts.Wait(); });
    const CParsedArguments line =
        ParseArguments(Encoded(app.arguments().mid(1)), OPTIONS, COptionsAfterArguments::Arguments);
    if (!line.strError.empty()) {
        std::fprintf(stderr, "mealwise: %s\nTry 'mealwise --help'.\n", line.strError.c_str());
        return EXIT_MISUSE;
    }
    const QStringList arguments = FileArguments(line);
    if (app.HandOverToRunningProgram(arguments))
        return 0;
    fonts.Wait();
    CStartupProbe::InstallIfRequested();
    app.InitInstance(arguments);
    const int status = app.exec();
#ifndef MEALWISE_FULL_TEARDOWN
    // Every file is written and every window closed by now: what the destructors would still
    // do, the operating system does at once. The sanitizer build goes through them, so that its
    // leak check sees what the program still holds.
    fonts.Wait();
    app.CloseSingleInstance();
    std::fflush(nullptr);
    std::_Exit(status);
#endif
    return status;
}
