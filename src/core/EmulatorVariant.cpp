#include "core/EmulatorVariant.h"

#include <array>
#include <utility>

namespace core {

namespace {

using Named = std::pair<EmulatorVariant, QStringView>;

constexpr std::array<Named, 11> storedNames {{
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

} // namespace

EmulatorVariant parseVariant(QStringView name)
{
    for (const Named &named : storedNames) {
        if (name.compare(named.second, Qt::CaseInsensitive) == 0)
            return named.first;
    }
    return EmulatorVariant::None;
}

QStringView variantNameView(EmulatorVariant variant)
{
    for (const Named &named : storedNames) {
        if (named.first == variant)
            return named.second;
    }
    return {};
}

QString variantName(EmulatorVariant variant)
{
    return variantNameView(variant).toString();
}

} // namespace core
