/*
 * Rounds a float to seven significant digits and writes it plainly or with an exponent.
 * number_text() deals with the sign and with zero itself, so the helpers work on a positive
 * magnitude, reduced to its digits and the exponent of the first one. Both forms are built from
 * that one rounding.
 */
#include "platform/number_text.h"

#include <array>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <string_view>

namespace tavren {
namespace {

constexpr int significant_digits = 7;

struct Decimal {
    std::string digits; // without trailing zeros
    int exponent;       // of the first digit
};

Decimal round_to_decimal(float magnitude) {
    // to_chars() writes no terminator; the zeroed spare byte ends the text for the view and for
    // atoi().
    std::array<char, sizeof "1.234567e+38"> buffer{};
    std::to_chars(buffer.begin(), buffer.end(), magnitude, std::chars_format::scientific,
                  significant_digits - 1);
    const std::string_view text = buffer.data();
    const std::size_t letter = text.find('e');

    std::string digits{text.substr(0, letter)};
    digits.erase(1, 1);
    digits.erase(digits.find_last_not_of('0') + 1);
    return {digits, std::atoi(&buffer.at(letter + 1))};
}

std::string plain_form(const Decimal& number) {
    auto [digits, exponent] = number;
    const int whole_digits = exponent + 1;
    // For .05 the digits are 5 and the exponent -2, so whole_digits is -1 and one zero follows the
    // point.
    if (whole_digits <= 0) {
        return '.' + std::string(-whole_digits, '0') + digits;
    }
    if (whole_digits < std::ssize(digits)) {
        return digits.insert(whole_digits, 1, '.');
    }
    digits.resize(whole_digits, '0');
    return digits;
}

std::string exponent_form(const Decimal& number) {
    auto [digits, exponent] = number;
    if (digits.size() > 1) {
        digits.insert(1, 1, '.');
    }
    const int size = std::abs(exponent);
    return digits + (exponent < 0 ? "E-" : "E+") + (size < 10 ? "0" : "") + std::to_string(size);
}

} // namespace

std::string number_text(float value) {
    if (value == 0) {
        return " 0";
    }
    const Decimal number = round_to_decimal(std::abs(value));
    const int whole_digits = number.exponent + 1;
    const auto decimals = std::ssize(number.digits) - whole_digits;
    // 15000000 has eight whole digits, so it becomes 1.5E+07.
    const bool plain = whole_digits <= significant_digits && decimals <= significant_digits;
    return (value < 0 ? '-' : ' ') + (plain ? plain_form(number) : exponent_form(number));
}

} // namespace tavren
