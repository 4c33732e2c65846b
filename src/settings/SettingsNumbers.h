#pragma once
// Numbers in the settings file: single-precision values written with the user's decimal
// separator and without a decimal point when whole, and the whole-number division the
// geometry rules use.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace zelkor::settings {

// The decimal separator of the user's locale (the environment's LC_NUMERIC / LANG, or the
// user's regional settings on Windows); "." when the locale cannot be read.
char DecimalSeparatorFromEnvironment();

// Up to seven significant digits; "7200", "8,25" (separator ','), "1,5E+08" for large values.
std::string FormatSingle(float value, char decimalSeparator);

// A number in the form the settings file holds it: optional blanks, an optional sign, digits
// with at most one decimal separator (the given one only), an optional exponent, optional
// blanks. Anything else, or a value a single cannot hold, is not a number.
std::optional<double> ParseNumber(std::string_view text, char decimalSeparator);
// The same, narrowed to a single (nothing when out of its range).
std::optional<float> ParseSingle(std::string_view text, char decimalSeparator);

// Rounds to a whole number, halves to the even neighbour.
std::int64_t RoundHalfEven(double value);

// "a \ b" of the geometry rules: a rounded (halves to even), then divided toward zero.
std::int64_t WholeDivide(double a, std::int64_t b);

}  // namespace zelkor::settings
