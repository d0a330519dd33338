/*
 * Works out what the emulator menu items show and stores it in App. updateEmulatorMenus depends on
 * the chosen variant, its stored path and the build tag, and has to run again when one of them
 * changes. The graphics flags are separate: vgaMenuFlags computes them from its arguments alone,
 * and updateVgaMenuFlags feeds it one game's machine and the current emulator facts.
 */
#include "emulator/MenuState.h"

#include <QCoreApplication>

#include "core/App.h"
#include "core/Dialect.h"
#include "core/MorvalinthTexts.h"
#include "core/ProgramMessages.h"
#include "core/VersionNumbers.h"

using core::EmulatorVariant;
using platform::sameText;

namespace emulator {

namespace {

// A translation has to keep the placeholder, since updateEmulatorMenus puts the name in its place.
QString imgMakeGuiMenuText()
{
    return QCoreApplication::translate("MountModul", "Run #CurrentDosbName IMGMAKE GUI…",
                                       "ImgMakeGuiMenuText");
}

} // namespace

QString pathOfVariant(EmulatorVariant variant)
{
    if (isAnyOf(variant,
                {EmulatorVariant::DOSBox, EmulatorVariant::DOSBoxWrapper,
                 EmulatorVariant::AppleScriptWrapper}))
        return App.PathToDosbox;
    if (variant == EmulatorVariant::Boxer)
        return App.PathToBoxer;
    if (variant == EmulatorVariant::DBGL)
        return App.PathToDbgl;
    if (variant == EmulatorVariant::Vadi)
        return App.PathToVadi;
    if (variant == EmulatorVariant::DbLv)
        return App.PathToDbLv;
    // Both variants share one stored path, so switching between them does not change whether the
    // DOS menus are enabled.
    if (isAnyOf(variant, {EmulatorVariant::DbxApp, EmulatorVariant::DbxExec}))
        return App.PathToDbx;
    if (variant == EmulatorVariant::Staging)
        return App.PathToStaging;
    return {};
}

void updateEmulatorMenus()
{
    const EmulatorVariant variant = App.CurrentDOSbName;
    // Only the stored text counts here; whether a file exists at that path is not checked.
    App.EnableDOSMenus = !pathOfVariant(variant).isEmpty();

    const QStringView placeholder = u"#CurrentDosbName";
    if (variant != EmulatorVariant::None) {
        const QString word = isAnyOf(variant, {EmulatorVariant::DbxApp, EmulatorVariant::DbxExec})
            ? QStringLiteral("DOSBox-X")
            : variantName(variant);
        App.ShowOpenDbInFndrText
            = core::replacePlaceholder(core::OpenDbInFinderText(), placeholder, word);
        App.ShowOpenDbInFndrVar = true;
    } else {
        // The title is filled in even without a variant, so that it does not keep the name of the
        // one chosen before.
        App.ShowOpenDbInFndrText = core::replacePlaceholder(core::OpenDbInFinderText(), placeholder,
                                                            QStringLiteral("DOSBox"));
        App.ShowOpenDbInFndrVar = false;
    }

    // The program writes the images itself for every emulator; the item names the emulator's own
    // IMGMAKE where it has one, else the program.
    QString word = QStringLiteral("Morvalinth");
    const bool shown = variant != EmulatorVariant::None;
    if (shown) {
        // The build tag is looked at only when a variant is chosen, and three tags win over the
        // variant: DOSBox with the tag MB6 shows that tag's name. A DosboxX tag or a DOSBox-X
        // variant gives "DOSBox-X", and the rest keep the program's name.
        const core::BuildTag tag = App.DosbMbStr;
        if (core::isAnyOf(tag, {core::BuildTag::MB5, core::BuildTag::MB6, core::BuildTag::Vadi}))
            word = core::buildTagName(tag);
        else if (tag == core::BuildTag::DosboxX || isDosboxX(variant))
            word = QStringLiteral("DOSBox-X");
    }
    App.ShowImgMakeText = core::replacePlaceholder(imgMakeGuiMenuText(), placeholder, word);
    App.ShowImgMakeMenuVar = shown;
}

std::array<bool, 4> vgaMenuFlags(const QString &machinetype, const EmulatorFacts &facts,
                                 qint64 prefsVgaType)
{
    // A part of the name is enough, so "svga_s3" and "vgaonly" both count as VGA. The S3 items
    // also need `prefsVgaType` to be 1.
    const bool vga = machinetype.contains(QLatin1String("vga"), Qt::CaseInsensitive);
    const bool cga = machinetype.contains(QLatin1String("cga"), Qt::CaseInsensitive);
    const bool s3 = prefsVgaType == 1;
    const EmulatorVariant variant = facts.variant;
    std::array<bool, 4> flags {};
    // For "svga_s3" with type 1 and build year 2021, the flags become true, true, false, true.
    // With "cga" and build year 2020 only the third is set. The Glide flag ignores the machine
    // type.
    if (isDosboxX(variant)) {
        flags[0] = flags[1] = vga && s3;
        flags[2] = cga;
        flags[3] = facts.buildYear() > 2020;
    } else if (variant == EmulatorVariant::Staging) {
        // Staging 0.80 takes the video memory size, and none of the VGA options (DOSBox-X's
        // keys); the earlier releases are not known to take either. It has no CGA snow.
        flags[0] = vga && s3 && core::stagingRelease(facts) >= 80;
    } else if (variant == EmulatorVariant::DOSBox && facts.buildTag == core::BuildTag::Glide) {
        flags[3] = true;
    } else if (variant == EmulatorVariant::Vadi
               || (variant == EmulatorVariant::DOSBox
                   && core::isAnyOf(facts.buildTag,
                                    {core::BuildTag::DosboxX, core::BuildTag::Sdl2}))) {
        flags[0] = flags[1] = vga && s3;
        // The snow only where the file gets it.
        flags[2] = cga && core::takesCgaSnow(facts);
    }
    // A variant or build that no branch names keeps all four flags false.
    return flags;
}

void updateVgaMenuFlags(qint64 slot)
{
    if (!hasSlot(slot)) {
        // Without a game the flags are cleared, or the menu would go on showing those of the game
        // before.
        App.DisplayVgaMenuVar = {};
        return;
    }
    const QString machine = slotAt(slot).machinetype.toString();
    // The whole machine name is compared here: "svga_s3" passes 1, while "vgaonly" passes 0 and so
    // gets no video memory item.
    App.DisplayVgaMenuVar
        = vgaMenuFlags(machine, EmulatorFacts::fromApp(), sameText(machine, "svga_s3") ? 1 : 0);
}

} // namespace emulator
