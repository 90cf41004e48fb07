// Formconvert, the one window of Mesurane: the window-level part (window.h)
// and one part per tab domain, and the start-up that sets them all up.
#pragma once

#include "mesurane/angles.h"
#include "mesurane/debits.h"
#include "mesurane/equation_visc.h"
#include "mesurane/forces.h"
#include "mesurane/longueurs.h"
#include "mesurane/masses.h"
#include "mesurane/moment.h"
#include "mesurane/pressions.h"
#include "mesurane/puissance.h"
#include "mesurane/temperature.h"
#include "mesurane/temps.h"
#include "mesurane/travail.h"
#include "mesurane/trigo.h"
#include "mesurane/viscosite.h"
#include "mesurane/window.h"

class Formconvert : public Window {
public:
    // One member per tab domain, in the order of their tabs on the strip; a
    // domain on another's page comes right after that domain.
    Longueurs longueurs{*this};
    Debits debits{*this, longueurs.Frame18}; // on the volumes' page, under the volumes
    Temps temps{*this};
    Masses masses{*this};
    Travail travail{*this};
    Forces forces{*this};
    Moment moment{*this};
    Puissance puissance{*this};
    Pressions pressions{*this};
    Viscosite viscosite{*this};
    EquationVisc equation_visc{*this, viscosite};
    Angles angles{*this};
    Trigo trigo{*this, angles.Frame57};
    Temperature temperature{*this};

    void Form_Load() override;
};
