// Mesurane: the converter's window.
#include "mesurane/qt/start.h"

int main(int argc, char** argv)
{
    return mesurane::run(argc, argv);
}
