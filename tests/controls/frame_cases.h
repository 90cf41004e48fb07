#pragma once
// The frame's golden cases: a property set and a size, painted as a host paints the frame,
// and their random sweep.
#include <cstdint>
#include <istream>
#include <string>
#include <vector>

#include "orvek3dframe/cOrvek3Dframe.h"

namespace frame_test {

struct FrameCase {
    std::string name;
    std::int32_t shape = 0;
    float width = 0, height = 0; // twips
    std::int32_t borderWidth = 3, thickness = 1, contrast = 32, borderColour = 0xFF8080;
};

// Cases from lines "NAME SHAPE WIDTH HEIGHT BORDERWIDTH THICKNESS CONTRAST BORDERCOLOUR"
// (the colour in hexadecimal); '#' starts a comment line. Throws std::runtime_error on a
// malformed line.
std::vector<FrameCase> read_cases(std::istream& in);
std::string to_line(const FrameCase& c);

// `count` random cases, the same for one seed: the nine shapes, 225 to 9000 twips a side,
// border widths 0 to 30, thickness 0 to 8, the named contrasts and others, plain and
// system-colour border colours.
std::vector<FrameCase> random_cases(std::uint64_t seed, int count);

// Sets the case's properties on a new frame, sizes it and returns its picture.
uc::PicturePtr paint(orvek::cOrvek3Dframe& frame, const FrameCase& c);

} // namespace frame_test
