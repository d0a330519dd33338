#include "emulator/MenuState.h"

#include <QCoreApplication>

#include "core/App.h"
#include "core/MorvalinthTexts.h"
#include "core/ProgramMessages.h"
#include "core/VersionNumbers.h"

using core::leadingInteger;
using platform::sameText;
using platform::sameTextAny;

namespace emulator {

namespace {

QString imgMakeGuiMenuText()
{
    return QCoreApplication::translate("MountModul", "Run #CurrentDosbName IMGMAKE GUI…",
                                       "ImgMakeGuiMenuText");
}

} // namespace

QString pathOfVariant(const QString &variant)
{
    if (sameTextAny(variant, {"DOSBox", "DOSBoxWrapper", "AppleScriptWrapper"}))
        return App.PathToDosbox;
    if (sameText(variant, "Boxer"))
        return App.PathToBoxer;
    if (sameText(variant, "DBGL"))
        return App.PathToDbgl;
    if (sameText(variant, "Vadi"))
        return App.PathToVadi;
    if (sameText(variant, "DbLv"))
        return App.PathToDbLv;
    if (sameTextAny(variant, {"DbxApp", "DbxExec"}))
        return App.PathToDbx;
    if (sameText(variant, "Staging"))
        return App.PathToStaging;
    return {};
}

void updateEmulatorMenus()
{
    const QString variant = App.CurrentDOSbName;
    App.EnableDOSMenus = !pathOfVariant(variant).isEmpty();

    const QStringView placeholder = u"#CurrentDosbName";
    if (!variant.isEmpty()) {
        const QString word
            = sameTextAny(variant, {"DbxApp", "DbxExec"}) ? QStringLiteral("DOSBox-X") : variant;
        App.ShowOpenDbInFndrText
            = core::replacePlaceholder(core::OpenDbInFinderText(), placeholder, word);
        App.ShowOpenDbInFndrVar = true;
    } else {
        App.ShowOpenDbInFndrText = core::replacePlaceholder(core::OpenDbInFinderText(), placeholder,
                                                            QStringLiteral("DOSBox"));
        App.ShowOpenDbInFndrVar = false;
    }

    // The program writes the images itself for every emulator; the item names the emulator's own
    // IMGMAKE where it has one, else the program.
    QString word = QStringLiteral("Morvalinth");
    const bool shown = !variant.isEmpty();
    if (shown) {
        const QString tag = App.DosbMbStr;
        if (sameTextAny(tag, {"MB5", "MB6"}))
            word = tag;
        else if (sameText(tag, "Vadi"))
            word = QStringLiteral("Vadi");
        else if (sameText(tag, "DBox-X")
                 || variant.left(3).compare(QLatin1String("Dbx"), Qt::CaseInsensitive) == 0)
            word = QStringLiteral("DOSBox-X");
    }
    App.ShowImgMakeText = core::replacePlaceholder(imgMakeGuiMenuText(), placeholder, word);
    App.ShowImgMakeMenuVar = shown;
}

std::array<bool, 4> vgaMenuFlags(const QString &machinetype, const EmulatorFacts &facts,
                                 qint64 prefsVgaType)
{
    const bool vga = machinetype.contains(QLatin1String("vga"), Qt::CaseInsensitive);
    const bool cga = machinetype.contains(QLatin1String("cga"), Qt::CaseInsensitive);
    const bool s3 = prefsVgaType == 1;
    const QString &variant = facts.variant;
    std::array<bool, 4> flags {};
    if (sameTextAny(variant, {"Dbx", "DbxApp", "DbxExec"})) {
        flags[0] = flags[1] = vga && s3;
        flags[2] = cga;
        flags[3] = facts.buildYear() > 2020;
    } else if (sameText(variant, "Staging")) {
        const bool newer = leadingInteger(facts.version) > 77;
        flags[0] = flags[1] = vga && s3 && newer;
        flags[2] = cga && newer;
    } else if (sameText(variant, "DOSBox") && sameTextAny(facts.buildTag, {"DBox-X", "sdl2"})) {
        flags[0] = flags[1] = vga && s3;
        flags[2] = cga;
    } else if (sameText(variant, "DOSBox") && sameText(facts.buildTag, "Glide")) {
        flags[3] = true;
    } else if (sameText(variant, "Vadi")) {
        flags[0] = flags[1] = vga && s3;
        flags[2] = cga;
    }
    return flags;
}

void updateVgaMenuFlags(qint64 slot)
{
    if (!hasSlot(slot)) {
        App.DisplayVgaMenuVar = {};
        return;
    }
    const QString machine = slotAt(slot).machinetype.toString();
    App.DisplayVgaMenuVar
        = vgaMenuFlags(machine, EmulatorFacts::fromApp(), sameText(machine, "svga_s3") ? 1 : 0);
}

} // namespace emulator
