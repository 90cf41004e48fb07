/*
 * Fills the time and force tables and computes the angular-speed coefficient; every time row goes
 * through unit, which keeps both widths of its seconds.
 */
#include "mesurane/tables.h"

namespace {

TimeUnit unit(std::string_view texte, rt::Double secondes)
{
    // The 32-bit column is the 64-bit value narrowed here, so each row's two widths come from one
    // number.
    return {texte, secondes, rt::Single(secondes)};
}

} // namespace

const std::array<TimeUnit, 10> table_temps{{
    unit("nanosecondes", rt::pow(10, -9)),
    unit("secondes", 1),
    unit("minutes", 60),
    unit("heures", 3600),
    unit("jours", 86400),
    unit("semaines", 604800),
    unit("mois", 2592000),
    unit("années", 31536000),
    unit("siecles", 3153600000.0),
    unit("millenaires", 31536000000.0),
}};

const std::array<ForceUnit, 5> table_forces{{
    {"dynes", "dynes", rt::pow(10, -5)},
    {"newtons", "newtons", 1},
    {"decanewtons", "decanewtons", 10},
    {"livres(lb)", "livre(lb)", 4.448},
    {"kilogrammes-force", "kilogrammes-force", 10.2},
}};

rt::Double coefficient_vit_ang(const AngularSpeedUnit& unit, rt::Double diametre)
{
    // Only rim-speed rows use the diameter: metres/minute with D = 0.5 gives 0.5 ×
    // 6.28318530717958 × 1 ≈ 3.14159; other rows return tours_minute unchanged.
    return unit.au_diametre ? diametre * kDeuxPi * unit.tours_minute : rt::Double(unit.tours_minute);
}
