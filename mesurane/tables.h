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

// The coefficient of a length unit list: metres per unit raised to the
// list's power (1 lengths, 2 surfaces, 3 volumes), computed at 64-bit.
inline auto metres_to_the(int power)
{
    return [power](const LengthUnit& unit) { return rt::pow(rt::Double(unit.metres), power); };
}

// Rows of the lengths that code chooses: the metre and the kilometre (the
// lists' units at start-up), the nautical mile (the speed's knot notes).
inline constexpr int kMetres = 8;
inline constexpr int kKilometres = 11;
inline constexpr int kMileNautique = 15;
static_assert(table_longueurs[kMetres].longueur == "mètres");
static_assert(table_longueurs[kKilometres].longueur == "kilomètres");
static_assert(table_longueurs[kMileNautique].longueur.starts_with("mile nautique"));

// Seconds per unit of the ten time units: 64-bit for the time and speed
// lists, and the same value stored at 32-bit for the acceleration lists.
struct TimeUnit {
    std::string_view temps;
    rt::Double secondes;
    rt::Single secondes_32;
};

extern const std::array<TimeUnit, 10> table_temps;

// Rows of the times that code chooses: the second (the lists' unit at
// start-up), the hour (the speed's knot notes).
inline constexpr int kSecondes = 1;
inline constexpr int kHeures = 3;

// Newtons per unit of the five force units, held at 32-bit. The given-unit
// lists and the result lists spell row 3 differently.
struct ForceUnit {
    std::string_view donne;
    std::string_view resultat;
    rt::Single newtons;
};

extern const std::array<ForceUnit, 5> table_forces;

// Rows of the forces that the lists take at start-up.
inline constexpr int kNewtons = 1;
inline constexpr int kDecanewtons = 2;

// Degrees to radians: 3.14159265358979 / 180, a little below pi / 180.
inline constexpr double kDegresEnRadians = 0.017453292519943278;

// Degrees per unit of the three angle units.
struct AngleUnit {
    std::string_view angle;
    double degres;
};

inline constexpr std::array<AngleUnit, 3> table_angles{{
    {"degrés", 1},
    {"radians", 57.3248}, // as the program has always held it, not 180 / pi
    {"tours", 360},
}};
inline constexpr int kDegres = 0;

// The value of one revolution per minute in each of the six angular-speed
// units. The two rim speeds depend on the diameter D in metres: one
// revolution per minute runs D × 6.28318530717958 metres per minute, and that
// times the row's value (per second, per minute) gives the coefficient.
struct AngularSpeedUnit {
    std::string_view vitesse;
    double tours_minute;
    bool au_diametre; // a rim speed, which needs the diameter
};

inline constexpr double kDeuxPi = 6.28318530717958;
inline constexpr double kParSeconde = 0.0166666666666667; // 1 / 60: from per minute to per second

inline constexpr std::array<AngularSpeedUnit, 6> table_vit_ang{{
    {"tours/seconde", kParSeconde, false},
    {"tours/minute", 1, false},
    {"radian/seconde", kDeuxPi* kParSeconde, false},
    {"degrés/seconde", 360 * kParSeconde, false},
    {"metres/seconde", kParSeconde, true},
    {"metres/minute", 1, true},
}};
inline constexpr int kToursMinute = 1;

// The coefficient of a row of table_vit_ang for a diameter in metres.
rt::Double coefficient_vit_ang(const AngularSpeedUnit& unit, rt::Double diametre);

// The texts of one column of a table, in row order, as a list shows them.
template <class Table, class Member>
std::vector<std::string> column(const Table& table, Member member)
{
    std::vector<std::string> texts;
    for (const auto& r : table)
        texts.emplace_back(r.*member);
    return texts;
}
