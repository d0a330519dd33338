#pragma once

// What a run writes that is none of its drives (its captures, its key map, IMGMAKE's image) it
// writes into places of its own in its home that hold nothing else: a fresh, empty folder for a
// folder, a folder with a copy of the file for a file. Nothing of the user's lies there, so no
// path the run learns (its environment, its command line, the kernel's tables of its mounts)
// leads to the user's files. When the run ends, what it wrote is put where the user chose: new
// files into the folder under names that are free there, a file the run changed in place of the
// one it copies (a file the run left as it was given goes back nowhere). A run the program did not
// see end (the program was killed) has its outputs put in their places at the next start, from a
// note beside its home that the run cannot reach.

#include <QJsonObject>
#include <QList>
#include <QString>
#include <QStringList>

#include <functional>

namespace emulator {

struct RunReach;

struct RunOutput
{
    QString place; // the computer's path the run's settings name: a folder, or a file
    QString own; // where the run writes instead: a folder of its home, or a file in one
    bool file = false; // `place` is a file (a key map), which the run gets a copy of
    // What is to follow once files the run made are put into the folder `place`
    // (CommandLine::afterPutIntoFolder); empty for most.
    QJsonObject afterwards = {};
    // `place` as the run's settings name it, through the links the user reaches it by: the name
    // the user is told. Empty where it is `place` itself.
    QString shown = {};
    // `place` is the folder the emulator is started in (the home folder), which the run is not
    // given: it starts in `own` instead, and nothing it is told names `place`. Only the plain
    // files it leaves there that are not hidden go into `place`, no folder.
    bool startFolder = false;

    friend bool operator==(const RunOutput &, const RunOutput &) = default;
};

// The outputs of a run of `reach` in its home (reach.settingsHome), one for each place its
// settings name to write that may be written at all, and last the folder it is started in where
// the run writes no place that holds it: what the emulator writes there by a relative name
// (DOSBox-X's printed pages) is put there as it is with no sandbox. None without a home.
QList<RunOutput> runOutputs(const RunReach &reach);

// The paths the run's settings and command line may name `output` by: its place, and the path
// through links it was chosen by; none for the folder it is started in. Each is put where the run
// writes instead.
QStringList namesOfOutput(const RunOutput &output);

// The folder of the first of the outputs runOutputs() gives a run of the home `runHome`.
QString firstOutputFolder(const QString &runHome);

// A file a delivery put in a folder of the user's: the folder it went into, the name it bore in
// the run's own outputs, and the name it was given there, another where that one was taken
// meanwhile.
struct PutFile
{
    QString place;
    QString written;
    QString given;

    friend bool operator==(const PutFile &, const PutFile &) = default;
};

// Makes the outputs' places in the run's home, empty or with the file's copy, and notes them
// beside the home. False where one could not be made; `failure` (when given) then gets the first
// place or file that could not be made and why: "<path>\n<reason>".
bool prepareRunOutputs(const QString &runHome, const QList<RunOutput> &outputs,
                       QString *failure = nullptr);

// Puts what the run of `runHome` wrote into its outputs in their places, by the note beside the
// home, and removes the note. What could not be put in its place (a folder that cannot be made, a
// full disk) stays in the home, and the note keeps only those outputs, so that the home stays and
// the next try puts them there. The lines tell where each place got something, and what waits,
// for the console. A capture put onto another disk (a USB disk, a network share) is copied, and
// a video takes seconds: on the application's thread the outputs are put in their places on a
// thread of their own while the window goes on painting (the user's input waits, as a run's end
// does not wait for it), and past a moment a window says what is being done. A home whose outputs
// are being put in their places already is left be, and nothing is told of it. Not `waitOnThread`,
// the outputs are put in their places at once on the caller's thread (where no event may run: a
// process being destroyed). `put`, where given, gets each file put in a folder.
QStringList deliverRunOutputs(const QString &runHome, bool waitOnThread = true,
                              QList<PutFile> *put = nullptr);

// While one is alive, the outputs are put in their places at once on the caller's thread, where
// a run's end is waited for and no other event may run meanwhile: the program's quit (with the
// display gone, an event read there ends the program on the spot) and a run being destroyed.
class DeliveriesAtOnce
{
public:
    DeliveriesAtOnce();
    ~DeliveriesAtOnce();
    DeliveriesAtOnce(const DeliveriesAtOnce &) = delete;
    DeliveriesAtOnce &operator=(const DeliveriesAtOnce &) = delete;
};

// What the window's thread shows once a delivery has lasted a moment: given the places it puts
// the outputs in, it shows a window and gives what closes it.
using DeliveryWindow = std::function<std::function<void()>(const QStringList &places)>;
void setDeliveryWindow(DeliveryWindow window);

// Called on the delivering thread before it moves anything: a test holds the delivery there.
void setDeliveryPauseForTesting(std::function<void()> pause);
// Called on the delivering thread once a file is copied onto another disk, before the run's own
// goes: a test takes what is on the disk there.
void setDeliveryCopiedForTesting(std::function<void()> copied);

// Whether outputs of the run of `runHome` wait to be put in their places: the program's note of
// them lies beside the home (a file of another kind that bears the note's name is none).
bool outputsWait(const QString &runHome);

// The places the note beside `runHome` names, where its run's outputs wait to be put.
QStringList waitingPlaces(const QString &runHome);

// Called on the application's thread once a run has ended and its outputs are put in their
// places (runOutputsPut), so that what waited for them may go on: a removed game's profile folder
// is cleaned up only once its captures are in it. Not where no event may run (DeliveriesAtOnce).
void setRunOutputsPutHook(std::function<void()> put);
// Calls the hook of setRunOutputsPutHook where it may run.
void runOutputsPut();

// Called once files a run made are put into a folder of its outputs that was given something to
// follow (RunOutput::afterwards): given that, the folder and the names the files got there, it
// gives back what it tells, lines for the console. It runs on the thread that delivers, which may
// be another than the window's: it shows nothing itself.
using PutIntoFolderHook = std::function<QStringList(
    const QJsonObject &afterwards, const QString &folder, const QStringList &names)>;
void setPutIntoFolderHook(PutIntoFolderHook hook);

// The note of the outputs of the run home `runHome`.
QString runOutputsNote(const QString &runHome);

} // namespace emulator
