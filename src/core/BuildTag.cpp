/*
 * Translates between build tags and their names through one table, read in both directions. A name
 * without a row parses to None.
 */
#include "core/BuildTag.h"

#include "core/NameTable.h"

namespace core {

namespace {

constexpr core::NameTableOf<BuildTag, BuildTag::MB5> tagNames {{
    {BuildTag::MB5, u"MB5"},
    {BuildTag::MB6, u"MB6"},
    {BuildTag::SVN, u"SVN"},
    {BuildTag::Sdl2, u"sdl2"},
    {BuildTag::Ne2k, u"Ne2k"},
    {BuildTag::Glide, u"Glide"},
    {BuildTag::DosboxX, u"DBox-X"},
    {BuildTag::Vadi, u"Vadi"},
    {BuildTag::Staging, u"Staging"},
}};
// The check starts at MB5 because None has no row.
static_assert(core::namesEveryValue(tagNames, BuildTag::MB5));

} // namespace

BuildTag parseBuildTag(QStringView name)
{
    return valueNamed(tagNames, name, BuildTag::None);
}

QString buildTagName(BuildTag tag)
{
    return nameOf(tagNames, tag).toString();
}

} // namespace core
