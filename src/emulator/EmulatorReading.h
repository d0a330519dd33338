#pragma once

// What reading an installed emulator found: its bundle's Info.plist (on Linux its version answer),
// its file dates and what they make of it. Every check of an emulator reads it into this value
// first and only then stores what it found: the start-up checks and the preferences' OK into App,
// the preferences window into its working copies. Reading stores nothing and shows nothing.

#include <optional>

#include <QList>
#include <QString>

#include "core/BuildTag.h"
#include "core/EmulatorVariant.h"

namespace emulator {

// What the user is to be told about an examined emulator.
enum class ExaminationNotice {
    NotAnEmulator, // nothing the program can run: a choice of it is refused
    NotDosbox, // a DOSBox bundle or answer whose program is something else
    BoxerToolbox, // Boxer 2.0 and later cannot run programs kept in the Toolbox
    BoxerOwnSettings, // Boxer 1.0 and later runs games with its own settings
    OlderVadi, // a Vadi build of 2012 or 2013
};

struct EmulatorExamination
{
    // How far the reading got.
    enum class Source {
        NotRead, // no item to read (empty path, nothing there, or no bundle to look into)
        Missing, // the Info.plist is not there, or the executable gave no answer
        Unreadable, // the Info.plist is there but cannot be read
        OtherEmulator, // the executable's answer names another known emulator
        OtherProgram, // the bundle or answer names a program that is not this emulator
        Read,
    };
    Source source = Source::NotRead;

    core::EmulatorVariant variant = core::EmulatorVariant::None; // the variant that runs it
    QString path; // as it was given
    bool bundle = false; // App.Dosboxisanapp
    QString executable; // App.Dosboxisanappstring: the executable inside the bundle, if any
    core::BuildTag buildTag = core::BuildTag::None; // App.DosbMbStr
    // The DOSBox version text ("74", "74-2", "80.1"); std::nullopt when nothing gave one.
    std::optional<QString> version;
    // The program's own version: Boxer's digits ("141"), DBGL's ("97"), DOSBoxLove's, DOSBox-X's
    // ("84.2"), the Vadi build's date; std::nullopt when nothing gave one.
    std::optional<QString> ownVersion;
    // App.dbCreationdate: the year the item was made; a DOSBox-X executable's from its answer, else
    // from its file dates.
    QString buildYear;
    QString buildDate; // an SVN build's Info.plist date, "yyyy-MM-dd HH:mm:ss" (CvsVersion)
    QString bundleName; // what the bundle's own file says it is: "DOSBox", "Boxer", "NotBoxer"
    QString copyright; // App.CopyrString, when the item names one
    QString boxerExecutable; // App.Boxerappstring
    QString versionLine; // the line the preferences window shows under the path
    QList<ExaminationNotice> notices;
    // Why the sandbox could not start the program to read its version, when that left it unread.
    QString sandboxFailure;
    // The executable did not answer its version query in time: it may only have been slow.
    bool notInTime = false;

    bool known() const { return variant != core::EmulatorVariant::None; }
    QString versionText() const { return version.value_or(QString()); }
    QString ownVersionText() const { return ownVersion.value_or(QString()); }
    bool has(ExaminationNotice notice) const { return notices.contains(notice); }
    // The program gave no answer of its own: its query ran out of time, or the sandbox could not
    // start it. Nothing is known against it, and the next query asks it again.
    bool unansweredForNow() const { return notInTime || !sandboxFailure.isEmpty(); }
};

} // namespace emulator
