// Formconvert, the one window of Mesurane: the window-level part (window.h)
// and one part per tab domain, in the order of the tabs, and the start-up
// that sets them all up.
#pragma once

#include "mesurane/longueurs.h"
#include "mesurane/temps.h"
#include "mesurane/window.h"

class Formconvert : public Window {
public:
    Longueurs longueurs{*this};
    Temps temps{*this};

    void Form_Load() override;
};
