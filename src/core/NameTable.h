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

// The table of an enum that ends in `Count`, with a name for every value from `First` on (a
// "None" before it has no name): its size comes from the enum, and namesEveryValue() below,
// asserted where the table is made, fails the build when a value lacks its name.
template<typename Enum, Enum First = Enum(0)>
using NameTableOf = NameTable<Enum, std::size_t(Enum::Count) - std::size_t(First)>;

// Whether `table` names each value from `first` to the last before Count exactly once, none
// with an empty name.
template<typename Enum, std::size_t N>
constexpr bool namesEveryValue(const NameTable<Enum, N> &table, Enum first)
{
    if (N != std::size_t(Enum::Count) - std::size_t(first))
        return false;
    for (std::size_t v = std::size_t(first); v < std::size_t(Enum::Count); ++v) {
        int found = 0;
        for (const auto &[value, text] : table)
            found += value == Enum(v) && !text.isEmpty() ? 1 : 0;
        if (found != 1)
            return false;
    }
    return true;
}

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
