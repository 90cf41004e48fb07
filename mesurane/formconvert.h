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
    // One member per tab domain, in the order of the tabs.
    Longueurs longueurs{*this}; // tabs 0 and 1

    Debits debits{*this, longueurs.Frame18}; // tab 1, under the volumes

    Temps temps{*this}; // tab 2

    Masses masses{*this}; // tab 3

    Travail travail{*this}; // tab 4

    Forces forces{*this}; // tab 5

    Moment moment{*this}; // tab 6

    Puissance puissance{*this}; // tab 7

    Pressions pressions{*this}; // tab 8

    Viscosite viscosite{*this}; // tab 9
    EquationVisc equation_visc{*this, viscosite};

    Angles angles{*this};               // tab 10
    Trigo trigo{*this, angles.Frame57}; // tab 10

    Temperature temperature{*this}; // tab 11

    void Form_Load() override;
};
