#include "core/BuildTag.h"

#include <array>
#include <utility>

namespace core {

namespace {

using Named = std::pair<BuildTag, QStringView>;

constexpr std::array<Named, 9> tagNames {{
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

} // namespace

BuildTag parseBuildTag(QStringView name)
{
    for (const Named &named : tagNames) {
        if (name.compare(named.second, Qt::CaseInsensitive) == 0)
            return named.first;
    }
    return BuildTag::None;
}

QString buildTagName(BuildTag tag)
{
    for (const Named &named : tagNames) {
        if (named.first == tag)
            return named.second.toString();
    }
    return {};
}

} // namespace core
