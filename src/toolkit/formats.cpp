/*
 * Builds its results from the arguments alone. Decimal values are printed by the C library, then
 * trimmed and given their comma; whole numbers pass through format_number, whose result the
 * fixed-width helpers pad on the left. Only fit_to_width cuts a text, and it uses is_printable to
 * find the codes to blank.
 */
#include "toolkit/formats.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <functional>
#include <string>

#include "platform/machine.h"

namespace brindolet {
namespace {

constexpr int MAX_SIGNIFICANT_DIGITS = 15;

constexpr std::array<const char*, 12> FRENCH_MONTHS{"janvier",   "février", "mars",     "avril",
                                                    "mai",       "juin",    "juillet",  "août",
                                                    "septembre", "octobre", "novembre", "décembre"};

}  // namespace

Text format_decimal_comma(double value, int decimals) {
    // Infinities and NaN also give "0"; log10 below needs a finite value above zero.
    if (value == 0 || !std::isfinite(value)) return "0";
    if (value < 0) return "-" + format_decimal_comma(-value, decimals);

    const int magnitude = static_cast<int>(std::floor(std::log10(value)));
    const int whole_digits = std::max(magnitude, 0) + 1;
    // `decimals` must not be negative, or the clamp has no valid range. With 2 asked, 0.00123 has
    // magnitude -3 and gets 2 + 3 = 5 places, hence "0,00123"; a whole part of 14 digits leaves
    // room for 1.
    decimals =
        std::clamp(MAX_SIGNIFICANT_DIGITS - whole_digits, 0, decimals) - std::min(magnitude, 0);

    // The # flag keeps the point even without decimals, so that the trimming of zeros stops there:
    // 100 is printed as "100." and ends as "100", not "1".
    constexpr const char* ALWAYS_WITH_POINT = "%#.*f";
    std::string digits(std::snprintf(nullptr, 0, ALWAYS_WITH_POINT, decimals, value), '\0');
    std::snprintf(digits.data(), digits.size() + 1, ALWAYS_WITH_POINT, decimals, value);
    digits.erase(digits.find_last_not_of('0') + 1);
    if (digits.back() == '.') digits.pop_back();
    std::ranges::replace(digits, '.', ',');
    return digits;
}

Text format_number(long long number) {
    return std::to_string(number);
}

Text format_number_width2(int number) {
    const Text digits = format_number(number);
    return Text::repeated('0', 2 - digits.length()) + digits;
}

Text format_number_right(int number, int width) {
    const Text digits = format_number(number);
    return Text::repeated(' ', width - digits.length()) + digits;
}

Text pad_with_spaces(Text text, int length) {
    return text += Text::repeated(' ', length - text.length());
}

Text fit_to_width(const Text& text, int width) {
    Text fitted = pad_with_spaces(text.first(width), width);
    std::ranges::replace_if(fitted.bytes(), std::not_fn(is_printable), ' ');
    return fitted;
}

Text remove_spaces(Text text) {
    std::erase(text.bytes(), ' ');
    return text;
}

// `tm_mon` runs from 0 to 11 and indexes the table directly; `tm_year` counts from 1900, so 94
// gives 1994.
Text format_date_french(const std::tm& date) {
    return format_number(date.tm_mday) + " " + FRENCH_MONTHS[date.tm_mon] + " " +
           format_number(date.tm_year + 1900);
}

Text format_today_french() {
    return format_date_french(read_current_time());
}

bool is_digit(char character) {
    return character >= '0' && character <= '9';
}

bool is_printable(char character) {
    constexpr int RUB_OUT = 0x7F;
    // Without the cast, accented letters would be negative where char is signed, and pass for
    // control codes.
    return static_cast<unsigned char>(character) >= ' ' && character != RUB_OUT;
}

bool is_french_letter(char character) {
    static const Text FRENCH_LETTERS = "çéèâêëàïîôûù";
    const char lower = lower_case(character);
    return (lower >= 'a' && lower <= 'z') || FRENCH_LETTERS.bytes().find(character) != Text::NPOS;
}

}  // namespace brindolet
