#include "core/EmulatorVariant.h"

#include "core/NameTable.h"

namespace core {

namespace {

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

} // namespace core
