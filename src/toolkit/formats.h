// Numbers, dates and words the French way.
#pragma once

#include <ctime>

#include "platform/text.h"

namespace brindolet {

// With a decimal comma and without trailing zeros. The whole part is written in full; a value
// below 1 keeps `decimals` + 1 significant digits, and no value more than 15.
Text format_decimal_comma(double value, int decimals);
// "05"
Text format_number_width2(int number);
// Right-aligned in `width` characters, or longer when it needs to be.
Text format_number_right(int number, int width);
Text format_number(long long number);
// Blanks are added up to `length`; a longer text stays whole.
Text pad_with_spaces(Text text, int length);
// Cut or padded to exactly `width` cells, with blanks for control codes.
Text fit_to_width(const Text& text, int width);
Text remove_spaces(Text text);

// "5 mars 1994"
Text format_date_french(const std::tm& date);
Text format_today_french();

bool is_digit(char character);
// Not a control code.
bool is_printable(char character);
bool is_french_letter(char character);

}  // namespace brindolet
