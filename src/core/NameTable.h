#pragma once

// A fixed table of an enum's values and the names they are stored or shown by, and its two
// lookups: the value of a name (any letter case) and the name of a value.

#include <array>
#include <cstddef>
#include <utility>

#include <QStringView>

namespace core {

template<typename Enum, std::size_t N>
using NameTable = std::array<std::pair<Enum, QStringView>, N>;

// The value named `name` without regard to letter case; `none` for a name the table lacks.
template<typename Enum, std::size_t N>
constexpr Enum valueNamed(const NameTable<Enum, N> &table, QStringView name, Enum none)
{
    for (const auto &[value, text] : table) {
        if (name.compare(text, Qt::CaseInsensitive) == 0)
            return value;
    }
    return none;
}

// The name of `value`; empty for a value the table lacks.
template<typename Enum, std::size_t N>
constexpr QStringView nameOf(const NameTable<Enum, N> &table, Enum value)
{
    for (const auto &[known, text] : table) {
        if (known == value)
            return text;
    }
    return {};
}

} // namespace core
