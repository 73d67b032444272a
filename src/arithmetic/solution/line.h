// The lines of a worked solution: numbers and signs, coloured by what they are.
#pragma once

#include <vector>

#include "arithmetic/questions/decimal.h"
#include "platform/colour.h"
#include "platform/text.h"

namespace brindolet::vask {

constexpr Colour FIRST_TERM_COLOUR = Colour::blue;
constexpr Colour SECOND_TERM_COLOUR = Colour::red;
constexpr Colour SIGN_COLOUR = Colour::white;
// A value found on one line keeps this colour where the next line works on it, so that the eye can
// follow it.
constexpr Colour INTERIM_COLOUR = Colour::yellow;
constexpr Colour RESULT_COLOUR = Colour::light_cyan;

struct Piece {
    Text text;
    Colour colour = SIGN_COLOUR;
};
using Line = std::vector<Piece>;
using Lines = std::vector<Line>;

inline Piece blue(Decimal number) {
    return {number.text(), FIRST_TERM_COLOUR};
}

inline Piece red(Decimal number) {
    return {number.text(), SECOND_TERM_COLOUR};
}

inline Piece interim(Decimal number) {
    return {number.text(), INTERIM_COLOUR};
}

inline Piece result(Decimal number) {
    return {number.text(), RESULT_COLOUR};
}

// Stands in the outcome's place on a line that only shows the plan, while a later line gives the
// number.
inline Piece result_to_come() {
    return {"...", RESULT_COLOUR};
}

inline Piece sign(const Text& signs) {
    return {signs, SIGN_COLOUR};
}

// The equals sign is added here, so `operation` holds only the sign between the two terms.
inline Line equation(const Piece& left, const Text& operation, const Piece& right,
                     const Piece& outcome) {
    return {left, sign(operation), right, sign("="), outcome};
}

// `more` must not be `line` itself, as a vector cannot insert a range of its own elements.
inline void append(Line& line, const Line& more) {
    line.insert(line.end(), more.begin(), more.end());
}

}  // namespace brindolet::vask
