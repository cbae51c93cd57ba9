#include "core/tokens.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <string>
#include <vector>

#include "core/extended.h"

namespace ferolim {

void NoteAusText(std::string_view text, std::int32_t& value, bool& Fehler) {
  if (text.empty()) {
    return;
  }
  if (text.size() == 1 && text[0] >= '1' && text[0] <= '6') {
    value = text[0] - '0';
  } else {
    Fehler = true;
  }
}

void PunkteAusText(std::string_view text, std::int32_t& value, bool& Fehler) {
  if (text.empty()) {
    return;
  }
  const bool twoDigits =
      text.size() == 2 && text[0] >= '0' && text[0] <= '9' && text[1] >= '0' && text[1] <= '9';
  const int points = twoDigits ? (text[0] - '0') * 10 + (text[1] - '0') : -1;
  if (points >= 0 && points <= 15) {
    value = points;
  } else {
    Fehler = true;
  }
}

namespace {

bool isDigit(char c) {
  return c >= '0' && c <= '9';
}

// A typed number as the text spells it: sign * digits * 10^power, `digits` without leading zeros
// (empty for zero).
struct DecimalNumber {
  bool negative = false;
  std::string digits;
  std::int64_t power = 0;
};

// The accepted forms: blanks, a sign, digits, the separator and more digits (at least one digit
// or the separator), an exponent whose digits may be missing, blanks, and nothing else.
std::optional<DecimalNumber> readDecimalNumber(std::string_view text,
                                               std::string_view decimalSeparator) {
  DecimalNumber number;
  std::size_t at = 0;
  const auto skipBlanks = [&] {
    while (at < text.size() && text[at] == ' ') {
      ++at;
    }
  };
  const auto readDigits = [&] {
    const std::size_t start = at;
    while (at < text.size() && isDigit(text[at])) {
      if (!number.digits.empty() || text[at] != '0') {
        number.digits += text[at];
      }
      ++at;
    }
    return at - start;
  };

  skipBlanks();
  if (at < text.size() && (text[at] == '+' || text[at] == '-')) {
    number.negative = text[at] == '-';
    ++at;
  }
  const std::size_t integerDigits = readDigits();
  bool hasSeparator = false;
  std::size_t fractionDigits = 0;
  if (text.substr(at).starts_with(decimalSeparator)) {
    hasSeparator = true;
    at += decimalSeparator.size();
    fractionDigits = readDigits();
  }
  if (integerDigits == 0 && !hasSeparator) {
    return std::nullopt;
  }

  std::int64_t exponent = 0;
  if (at < text.size() && (text[at] == 'E' || text[at] == 'e')) {
    ++at;
    bool negativeExponent = false;
    if (at < text.size() && (text[at] == '+' || text[at] == '-')) {
      negativeExponent = text[at] == '-';
      ++at;
    }
    // Exponents of any length are read; beyond this bound the result no longer changes.
    constexpr std::int64_t exponentBound = 1'000'000'000'000'000;
    for (; at < text.size() && isDigit(text[at]); ++at) {
      exponent = std::min(exponent * 10 + (text[at] - '0'), exponentBound);
    }
    if (negativeExponent) {
      exponent = -exponent;
    }
  }
  skipBlanks();
  if (at != text.size()) {
    return std::nullopt;
  }
  number.power = exponent - static_cast<std::int64_t>(fractionDigits);
  return number;
}

// A natural number of any size, 32 bits per limb, least significant limb first, with no zero
// limb on top. Needed only for typed numbers with more digits than a 64-bit significand holds.
class Natural {
 public:
  void multiplyAdd(std::uint32_t factor, std::uint32_t addend) {
    std::uint64_t carry = addend;
    for (std::uint32_t& limb : limbs_) {
      const std::uint64_t product = std::uint64_t{limb} * factor + carry;
      limb = static_cast<std::uint32_t>(product);
      carry = product >> 32;
    }
    if (carry != 0) {
      limbs_.push_back(static_cast<std::uint32_t>(carry));
    }
  }

  static Natural fromDigits(std::string_view digits) {
    Natural result;
    while (!digits.empty()) {
      const std::size_t length = std::min<std::size_t>(digits.size(), 9);
      std::uint32_t chunk = 0;
      for (const char digit : digits.substr(0, length)) {
        chunk = chunk * 10 + static_cast<std::uint32_t>(digit - '0');
      }
      result.multiplyAdd(powerOfTen(length), chunk);
      digits.remove_prefix(length);
    }
    return result;
  }

  static Natural tenToThe(std::uint64_t exponent) {
    Natural result;
    result.limbs_.push_back(1);
    for (; exponent >= 9; exponent -= 9) {
      result.multiplyAdd(powerOfTen(9), 0);
    }
    result.multiplyAdd(powerOfTen(exponent), 0);
    return result;
  }

  // Rounded once to a 64-bit significand: the top 128 bits decide, the rest is a sticky bit.
  Extended toExtended() const {
    const auto limb = [this](std::ptrdiff_t index) -> std::uint64_t {
      return index >= 0 ? limbs_[static_cast<std::size_t>(index)] : 0;
    };
    const auto top = static_cast<std::ptrdiff_t>(limbs_.size()) - 1;
    const std::uint64_t high = (limb(top) << 32) | limb(top - 1);
    const std::uint64_t low = (limb(top - 2) << 32) | limb(top - 3);
    const bool sticky = top > 3 && std::any_of(limbs_.begin(), limbs_.begin() + (top - 3),
                                               [](std::uint32_t l) { return l != 0; });
    return Extended::rounded(false, high, low, sticky, 32 * (top - 3));
  }

 private:
  static std::uint32_t powerOfTen(std::uint64_t exponent) {
    std::uint32_t power = 1;
    while (exponent-- > 0) {
      power *= 10;
    }
    return power;
  }

  std::vector<std::uint32_t> limbs_;
};

// Up to 19 digits fit a 64-bit whole number and so convert exactly without the long arithmetic.
Extended roundedWholeNumber(std::string_view digits) {
  if (digits.size() > 19) {
    return Natural::fromDigits(digits).toExtended();
  }
  std::uint64_t value = 0;
  for (const char digit : digits) {
    value = value * 10 + static_cast<std::uint64_t>(digit - '0');
  }
  return Extended::fromWholeNumber(value);
}

Extended roundedPowerOfTen(std::uint64_t exponent) {
  if (exponent > 19) {
    return Natural::tenToThe(exponent).toExtended();
  }
  std::uint64_t value = 1;
  for (std::uint64_t i = 0; i < exponent; ++i) {
    value *= 10;
  }
  return Extended::fromWholeNumber(value);
}

// number / 100 as a double, or nothing when the quotient does not fit a double. The digits form
// one whole number, scaled once by the power of ten; that number and the quotient are each
// rounded to a 64-bit significand, the quotient then once more to a double.
std::optional<double> fractionOfHundred(const DecimalNumber& number) {
  const double sign = number.negative ? -1.0 : 1.0;
  if (number.digits.empty()) {
    return sign * 0.0;
  }
  // The quotient lies between 10^(length + power - 3) and 10^(length + power - 2).
  const auto length = static_cast<std::int64_t>(number.digits.size());
  if (length + number.power - 3 > 308) {
    return std::nullopt;  // above the largest double (about 1.8 * 10^308)
  }
  if (length + number.power - 2 < -325) {
    return sign * 0.0;  // below half the smallest subnormal double (about 4.9 * 10^-324)
  }
  const Extended whole = roundedWholeNumber(number.digits);
  const Extended scale = roundedPowerOfTen(static_cast<std::uint64_t>(std::abs(number.power)));
  Extended value = number.power >= 0 ? whole * scale : whole / scale;
  if (number.negative) {
    value = -value;
  }
  const double quotient = (value / Extended::fromWholeNumber(100)).toDouble();
  if (std::isinf(quotient)) {
    return std::nullopt;
  }
  return quotient;
}

}  // namespace

void WichtungAusText(std::string_view text, double& weight, bool& Fehler,
                     std::string_view decimalSeparator) {
  // Without a separator from the regional settings the full stop serves, as it does for the
  // averages.
  const auto number =
      readDecimalNumber(text, decimalSeparator.empty() ? std::string_view(".") : decimalSeparator);
  const std::optional<double> fraction = number ? fractionOfHundred(*number) : std::nullopt;
  if (fraction) {
    weight = *fraction;
  } else {
    Fehler = true;
    weight = 0.0;
  }
}

}  // namespace ferolim
