// Formconvert, the one window of Mesurane: the window-level part (window.h)
// and one part per tab domain, and the start-up that sets them all up.
#pragma once

#include "mesurane/debits.h"
#include "mesurane/longueurs.h"
#include "mesurane/moment.h"
#include "mesurane/puissance.h"
#include "mesurane/temperature.h"
#include "mesurane/temps.h"
#include "mesurane/travail.h"
#include "mesurane/window.h"

class Formconvert : public Window {
public:
    // One member per tab domain, in the order of the tabs.
    Longueurs longueurs{*this}; // tabs 0 and 1

    Debits debits{*this}; // tab 1, under the volumes

    Temps temps{*this}; // tab 2

    Travail travail{*this}; // tab 4

    Moment moment{*this}; // tab 6

    Puissance puissance{*this}; // tab 7

    Temperature temperature{*this}; // tab 11

    void Form_Load() override;
};
