/*
 * Turns emulator variants into names and back. One table serves both directions, so a name written
 * to the preferences is read back as the same variant; the names shown to users are chosen
 * separately and cannot be parsed back in general.
 */
#include "core/EmulatorVariant.h"

#include "core/NameTable.h"

namespace core {

namespace {

// The table begins at DOSBox: None has no row and is what an unknown name falls back to.
constexpr core::NameTableOf<EmulatorVariant, EmulatorVariant::DOSBox> storedNames {{
    {EmulatorVariant::DOSBox, u"DOSBox"},
    {EmulatorVariant::DOSBoxWrapper, u"DOSBoxWrapper"},
    {EmulatorVariant::AppleScriptWrapper, u"AppleScriptWrapper"},
    {EmulatorVariant::Boxer, u"Boxer"},
    {EmulatorVariant::DBGL, u"DBGL"},
    {EmulatorVariant::Vadi, u"Vadi"},
    {EmulatorVariant::DbLv, u"DbLv"},
    {EmulatorVariant::Dbx, u"Dbx"},
    {EmulatorVariant::DbxApp, u"DbxApp"},
    {EmulatorVariant::DbxExec, u"DbxExec"},
    {EmulatorVariant::Staging, u"Staging"},
}};
static_assert(core::namesEveryValue(storedNames, EmulatorVariant::DOSBox));

} // namespace

EmulatorVariant parseVariant(QStringView name)
{
    return valueNamed(storedNames, name, EmulatorVariant::None);
}

QStringView variantNameView(EmulatorVariant variant)
{
    return nameOf(storedNames, variant);
}

QString variantName(EmulatorVariant variant)
{
    return variantNameView(variant).toString();
}

QString shownVariantName(EmulatorVariant variant)
{
    // Without a default label, a compiler that warns about switches points out a variant added
    // later and not handled here.
    switch (variant) {
    case EmulatorVariant::Dbx:
    case EmulatorVariant::DbxApp:
    case EmulatorVariant::DbxExec:
        return QStringLiteral("DOSBox-X");
    case EmulatorVariant::Staging:
        return QStringLiteral("DOSBox Staging");
    case EmulatorVariant::DbLv:
        return QStringLiteral("DOSBoxLove");
    // For these three the stored name is also the one users know.
    case EmulatorVariant::Boxer:
    case EmulatorVariant::DBGL:
    case EmulatorVariant::Vadi:
        return variantName(variant);
    case EmulatorVariant::None:
    case EmulatorVariant::DOSBox:
    case EmulatorVariant::DOSBoxWrapper:
    case EmulatorVariant::AppleScriptWrapper:
    case EmulatorVariant::Count:
        break;
    }
    return QStringLiteral("DOSBox");
}

} // namespace core
