/*
 * Edits a number as it is typed, refusing a character that could not belong to one. The whole text
 * is parsed again for each new character, and once more for the value. Text that starts with & is
 * read as hexadecimal or octal, the rest as decimal, and unfinished text such as 1E- counts as
 * valid throughout.
 */
#include "platform/number_editor.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <optional>
#include <string_view>

namespace tavren {
namespace {

constexpr double largest_magnitude = 3.402823E+38;
constexpr double smallest_magnitude = 1.401298E-45;
constexpr std::size_t most_digits_with_fraction = 8;
constexpr std::size_t most_hexadecimal_digits = 16;

bool take_one_of(std::string_view& text, std::string_view characters) {
    if (text.empty() || characters.find(text.front()) == std::string_view::npos) {
        return false;
    }
    text.remove_prefix(1);
    return true;
}

std::string_view take_digits(std::string_view& text) {
    const std::string_view digits = text.substr(0, text.find_first_not_of("0123456789"));
    text.remove_prefix(digits.size());
    return digits;
}

bool has_leading_zero(std::string_view digits) {
    return digits.size() > 1 && digits.front() == '0';
}

std::size_t count_significant(std::string_view whole, std::string_view fraction) {
    // Zeros that lead the fraction do not count when the whole part is empty or 0: 0.0012 has 2
    // significant digits, 12.50 has 4.
    if (!whole.empty() && whole != "0") {
        return whole.size() + fraction.size();
    }
    return fraction.size() - std::min(fraction.find_first_not_of('0'), fraction.size());
}

bool is_well_formed_decimal(std::string_view text) {
    take_one_of(text, "-");
    const std::string_view whole = take_digits(text);
    const bool has_point = take_one_of(text, ".");
    const std::string_view fraction = take_digits(text);
    const std::size_t significant = count_significant(whole, fraction);

    // The digit limit applies only with a real fraction, so 123456789 and 123456789.0 pass while
    // 1234567.89 does not.
    const bool has_fraction = !fraction.empty() && fraction != "0";
    if (has_leading_zero(whole) || (has_fraction && significant > most_digits_with_fraction)) {
        return false;
    }
    if (take_one_of(text, "Ee")) {
        take_one_of(text, "+-");
        const std::string_view exponent = take_digits(text);
        // An exponent needs a nonzero number before it, and a digit after the point if there is
        // one: 0E and 1.E are refused. Missing exponent digits are accepted, as they may still be
        // typed.
        if (significant == 0 || (has_point && fraction.empty()) || has_leading_zero(exponent)) {
            return false;
        }
    }
    return text.empty();
}

// Reads as much of the text as is a finished number, and leaves 0 if none of it is.
template <typename Real>
std::optional<Real> read_finished_part(std::string_view text) {
    Real value = 0;
    if (std::from_chars(text.begin(), text.end(), value).ec == std::errc::result_out_of_range) {
        return std::nullopt;
    }
    return value;
}

std::optional<float> parse_decimal(std::string_view text) {
    const std::optional<double> value = read_finished_part<double>(text);
    // The reader stops quietly at the first character it cannot use, so the form needs its own
    // test: 12x would otherwise pass as 12.
    if (!value || !is_well_formed_decimal(text)) {
        return std::nullopt;
    }
    const double magnitude = std::abs(*value);
    // Zero is exempt, as it lies below the smallest magnitude. In 1E39 the 9 is refused.
    if (magnitude != 0 && (magnitude < smallest_magnitude || magnitude > largest_magnitude)) {
        return std::nullopt;
    }
    // Read again from the text, not narrowed from the double, so that it is rounded only once.
    return read_finished_part<float>(text);
}

std::optional<float> parse_whole(std::string_view digits, int base) {
    std::uint64_t value = 0;
    const auto [end, error] = std::from_chars(digits.begin(), digits.end(), value, base);
    // No digits at all is accepted as 0, which lets & and &H stand as beginnings. An 8 in an octal
    // number stops the reader early and is refused.
    if (end != digits.end() || error == std::errc::result_out_of_range) {
        return std::nullopt;
    }
    return static_cast<float>(value);
}

// Gives nothing unless the text is a number or the beginning of one.
std::optional<float> parse(std::string_view text) {
    if (!take_one_of(text, "&")) {
        return parse_decimal(text);
    }
    if (take_one_of(text, "H")) {
        // Sixteen digits of four bits fill the 64-bit value exactly.
        return text.size() <= most_hexadecimal_digits ? parse_whole(text, 16) : std::nullopt;
    }
    // Octal digits need the letter: &O17 gives 15, but &17 is refused.
    return text.empty() || take_one_of(text, "O") ? parse_whole(text, 8) : std::nullopt;
}

} // namespace

bool NumberEditor::append(char character) {
    if (!parse(text_ + character)) {
        return false;
    }
    text_ += character;
    return true;
}

bool NumberEditor::remove_last() {
    if (text_.empty()) {
        return false;
    }
    // What remains was itself accepted while typing, so it needs no new test.
    text_.pop_back();
    return true;
}

float NumberEditor::value() const {
    return parse(text_).value_or(0);
}

} // namespace tavren
