/*
 * Builds the translated texts that tell the user what holds a run and what was kept from it. All
 * but tellWhenNoSandbox() and its reset only return text; that one shows a warning and remembers
 * that it did. Where bubblewrap is there but refused its user namespaces, the texts say so instead
 * of advising to install it.
 */
#include "emulator/SandboxTexts.h"

#include <QCoreApplication>

#include "core/Messages.h"
#include "platform/Sandbox.h"

namespace emulator {

namespace {

// The flag is handed out by reference, so that the notice and its reset work on the same one. No
// lock guards it, hence the rule that the notice belongs to the user interface's thread.
bool &noSandboxTold()
{
    static bool told = false;
    return told;
}

} // namespace

QString sandboxModeText(platform::SandboxMode mode)
{
    switch (mode) {
    case platform::SandboxMode::Namespace:
        return QCoreApplication::translate(
            "Sandbox",
            "This run has a file system of its own: DOS finds there only the folders and disk "
            "images chosen on the game's drive pages, its profile folder and the files its "
            "settings name; the rest of your files are not there.");
    case platform::SandboxMode::KernelRuleset:
        // The refusal is asked for first, because the general text below ends with the advice to
        // install bubblewrap, which would not help here.
        if (platform::SandboxDetection::ofThisComputer().namespaceRefused())
            return QCoreApplication::translate(
                "Sandbox",
                "This run is held by the kernel's ruleset (Landlock): DOS can reach only the "
                "folders and disk images chosen on the game's drive pages, its profile folder and "
                "the files its settings name. bubblewrap is installed, but this system does not "
                "let it make the user namespaces it needs to give each run a file system of its "
                "own.");
        return QCoreApplication::translate(
            "Sandbox",
            "This run is held by the kernel's ruleset (Landlock): DOS can reach only the folders "
            "and disk images chosen on the game's drive pages, its profile folder and the files "
            "its settings name. Install bubblewrap to give each run a file system of its own.");
    // None leaves the switch for the return after it, which also serves a value outside the enum.
    // As there is no default label, a compiler that checks enum switches can point out a mode
    // added later.
    case platform::SandboxMode::None:
        break;
    }
    return noSandboxText();
}

QString sharedNetworkText()
{
    return QCoreApplication::translate(
        "Sandbox",
        "This run shares the computer's network: the game's settings use IPX, a modem, a null "
        "modem or a network card.");
}

void tellWhenNoSandbox(platform::SandboxMode mode)
{
    // A held run does not use up the notice: of runs held as Namespace, None and None, the second
    // shows it and the third is silent.
    if (mode != platform::SandboxMode::None || noSandboxTold())
        return;
    // Set before the warning is shown, so that another call made while the message is still open
    // would return at once.
    noSandboxTold() = true;
    core::showWarning(noSandboxNoticeText(), noSandboxText());
}

void resetNoSandboxNoticeForTesting()
{
    noSandboxTold() = false;
}

QString noSandboxText()
{
    // This text serves twice, as the console's line by way of sandboxModeText() and as the body of
    // the warning in tellWhenNoSandbox(), so its wording has to fit both.
    return QCoreApplication::translate(
        "Sandbox",
        "This run has no sandbox: neither bubblewrap nor the kernel's Landlock can hold it on this "
        "computer, so only the program's check of the game's lines holds it. The check leaves out "
        "the game's own drive commands that reach beyond the folders and disk images chosen on "
        "its drive pages, and the drives whose folders hold a link that leads out of them, or "
        "to a system folder, an emulator's settings, the caches or the desktop session's files. "
        "What the game's programs do once they run it cannot see: they may change or delete "
        "anything on the game's drives and reach every file your account can.");
}

QString noSandboxNoticeText()
{
    // The same question as in sandboxModeText(), so the notice and the console give the same
    // advice about bubblewrap.
    if (platform::SandboxDetection::ofThisComputer().namespaceRefused())
        return QCoreApplication::translate(
            "Sandbox",
            "No sandbox holds the runs of DOSBox on this computer: a game's own lines, its batch "
            "files and its programs can reach every file of yours. bubblewrap is installed, but "
            "this system does not let it make the user namespaces it needs to give each run a "
            "file system of its own.");
    return QCoreApplication::translate(
        "Sandbox",
        "No sandbox holds the runs of DOSBox on this computer: a game's own lines, its batch "
        "files and its programs can reach every file of yours. Install bubblewrap to give each "
        "run a file system of its own.");
}

QString sandboxFailedText()
{
    return QCoreApplication::translate(
        "Sandbox",
        "DOSBox was not started: the sandbox that keeps it to the game's own folders could not "
        "be set up.");
}

QString runFileNotWrittenText()
{
    return QCoreApplication::translate(
        "Sandbox", "DOSBox was not started: a file it needs for this run could not be written.");
}

QString linkedImageText(const QString &image)
{
    return QCoreApplication::translate(
               "Sandbox",
               "The disk image \"%1\" was not given to this run: it is a link, and what it leads "
               "to was not chosen. Choose the image file itself on the game's drive page.")
        .arg(image);
}

QString missingSettingFileText(const QString &setting, const QString &path)
{
    // Both values go in with one arg() call, so a "%2" inside the path is not taken for the
    // setting's place. The path fills %1 and the setting %2, the reverse of the parameter order.
    return QCoreApplication::translate("Sandbox",
                                       "The file \"%1\" that the setting %2 names is not there: "
                                       "DOSBox goes on without it, or stops at once.")
        .arg(path, setting);
}

QString refusedPortText(const QString &port)
{
    return QCoreApplication::translate(
               "Sandbox",
               "The serial port \"%1\" was not given to this run: it is no serial device of the "
               "computer (a device under /dev such as /dev/ttyS0 or /dev/ttyUSB0). Choose the "
               "port again in the game's serial settings.")
        .arg(port);
}

} // namespace emulator
