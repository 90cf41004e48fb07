// The unit tables that several tabs share. The index of a row is the position
// of its text in every list that shows the table.
#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "runtime/runtime.h"

// Metres per unit of the sixteen length units, held at 32-bit; the surface
// lists use the squares and the volume lists the cubes of these values.
struct LengthUnit {
    std::string_view longueur;
    std::string_view surface;
    std::string_view volume;
    float metres;
};

inline constexpr std::array<LengthUnit, 16> table_longueurs{{
    {"angström", "angström²", "angström-cubes", 1e-10f},
    {"nanomètres", "nanomètres²", "nanomètres-cubes", 1e-9f},
    {"micromètres(microns)", "micromètres²(microns)", "micromètres-cubes", 1e-6f},
    {"centième(de mm)", "centième²(de mm)", "centième-cubes", 1e-5f},
    {"dixième (de mm)", "dixième² (de mm)", "dixième-cubes", 1e-4f},
    {"millimètres", "millimètres²", "millimètres-cubes", 0.001f},
    {"centimètres", "centimètres²", "centimètres-cubes", 0.01f},
    {"décimètres", "décimètres²", "(litre)décimètres-cubes", 0.1f},
    {"mètres", "mètres²", "mètres-cubes", 1.0f},
    {"décamètres", "décamètres²", "décamètres-cubes", 10.0f},
    {"hectomètres", "hectomètres²", "hectomètres-cubes", 100.0f},
    {"kilomètres", "kilomètres²", "kilomètres-cubes", 1000.0f},
    {"pouces", "pouces²", "pouces-cubes", 0.0254f},
    {"pieds", "pieds²", "pieds-cubes", 0.3048f},
    {"mile", "mile²", "mile-cubes", 1609.0f},
    {"mile nautique(mn de latitude)", "mile nautique²(mn de latitude)", "mile nautique-cubes", 1852.0f},
}};

// The nautical mile's row, which the speed's knot notes look for.
inline constexpr int kMileNautique = 15;
static_assert(table_longueurs[kMileNautique].longueur.starts_with("mile nautique"));

// Seconds per unit of the ten time units: 64-bit for the time and speed
// lists, and the same value stored at 32-bit for the acceleration lists.
struct TimeUnit {
    std::string_view temps;
    rt::Double secondes;
    rt::Single secondes_32;
};

extern const std::array<TimeUnit, 10> table_temps;

// The hour's row, which the speed's knot notes look for.
inline constexpr int kHeures = 3;

// Degrees to radians: 3.14159265358979 / 180.
inline constexpr double kDegresEnRadians = 0.017453292519943278;

// The texts of one column of a table, in row order, as a list shows them.
template <class Table, class Member>
std::vector<std::string> column(const Table& table, Member member)
{
    std::vector<std::string> texts;
    for (const auto& r : table)
        texts.emplace_back(r.*member);
    return texts;
}
