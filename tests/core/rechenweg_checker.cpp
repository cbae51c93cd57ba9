/*
 * Recomputes each number and claim of a written-out calculation in exact fractions and gives back
 * a list of complaints, empty when all holds. The three check functions at the end are the entry
 * points: they bring the lines to the comma form, read the entered marks again, work out the exact
 * average and weight, and hand line after line to one Checker that gathers the problems. Order
 * matters: the weight's line gives the percentage the weighted line is held to, and that line
 * gives the value the whole mark's line must start from. Two values run side by side, the exact
 * decimal one and the computed double, because the notes explain where they part.
 */
#include "rechenweg_checker.h"

#include <gmp.h>

#include <cstdlib>
#include <optional>
#include <regex>
#include <utility>

#include "core/tokens.h"

namespace ferolim::test {
namespace {

// An exact fraction.
class Q {
 public:
  // GMP starts the value as 0/1, so a default Q is a usable zero and needs no further setting.
  Q() { mpq_init(value_); }
  // The denominator must not be zero, since reducing the fraction divides by it.
  Q(long numerator, unsigned long denominator = 1) {  // NOLINT: a whole number is a fraction
    mpq_init(value_);
    mpq_set_si(value_, numerator, denominator);
    // mpq_set_si stores the pair as given. GMP's arithmetic and mpq_equal expect lowest terms with
    // a positive denominator: without this step 54/16 and 27/8 would compare as different.
    mpq_canonicalize(value_);
  }
  // The value owns memory inside GMP, so a copy needs its own initialised number. As the copy
  // operations are declared, no move is generated and a moved Q is copied too; a member-wise copy
  // would have two destructors clear the same memory.
  Q(const Q& other) {
    mpq_init(value_);
    mpq_set(value_, other.value_);
  }
  // The target is already initialised, so it is only overwritten; a second mpq_init here would
  // leak its memory.
  Q& operator=(const Q& other) {
    mpq_set(value_, other.value_);
    return *this;
  }
  ~Q() { mpq_clear(value_); }

  // Takes the double's exact binary value without rounding, so the double nearest to 2.7375 comes
  // out slightly below 2.7375 instead of equal to it. The value must be finite.
  static Q ofDouble(double value) {
    Q q;
    mpq_set_d(q.value_, value);
    return q;
  }
  static Q powerOfTen(unsigned long exponent) {
    Q q;
    // Only the numerator is written. The denominator keeps the 1 from mpq_init, so the fraction is
    // in lowest terms without a further step.
    mpz_ui_pow_ui(mpq_numref(q.value_), 10, exponent);
    return q;
  }

  // The four operators differ just in the GMP function passed to apply. Division needs a nonzero
  // divisor.
  friend Q operator+(const Q& a, const Q& b) { return apply(mpq_add, a, b); }
  friend Q operator-(const Q& a, const Q& b) { return apply(mpq_sub, a, b); }
  friend Q operator*(const Q& a, const Q& b) { return apply(mpq_mul, a, b); }
  friend Q operator/(const Q& a, const Q& b) { return apply(mpq_div, a, b); }
  friend int compare(const Q& a, const Q& b) { return mpq_cmp(a.value_, b.value_); }
  friend bool operator==(const Q& a, const Q& b) { return mpq_equal(a.value_, b.value_) != 0; }
  friend bool operator<(const Q& a, const Q& b) { return compare(a, b) < 0; }
  friend bool operator<=(const Q& a, const Q& b) { return compare(a, b) <= 0; }
  friend bool operator>(const Q& a, const Q& b) { return compare(a, b) > 0; }

  // The whole number below (floor).
  Q floor() const {
    Q q;
    // Rounds towards minus infinity, not towards zero: 7/2 gives 3 and -1/2 gives -1. The
    // denominator stays 1.
    mpz_fdiv_q(mpq_numref(q.value_), mpq_numref(value_), mpq_denref(value_));
    return q;
  }
  double toDouble() const { return mpq_get_d(value_); }
  // Relies on lowest terms: 14/2 is stored as 7/1 and so is recognised as whole.
  bool isWhole() const { return mpz_cmp_ui(mpq_denref(value_), 1) == 0; }
  // Floors first, so a fraction loses its part after the point. The whole number has to fit a
  // long, otherwise mpz_get_si keeps just its low bits.
  long toLong() const { return mpz_get_si(mpq_numref(floor().value_)); }
  Q abs() const {
    Q q;
    mpq_abs(q.value_, value_);
    return q;
  }

 private:
  // The result is a fresh Q, so neither operand is changed and both may be the same object.
  static Q apply(void (*operation)(mpq_ptr, mpq_srcptr, mpq_srcptr), const Q& a, const Q& b) {
    Q q;
    operation(q.value_, a.value_, b.value_);
    return q;
  }
  mpq_t value_;
};

// Half of the last shown decimal place: for 3 decimals 1/2000, which is 0.0005. This is the
// farthest a correctly rounded number can lie from its source.
Q halfUnit(int decimals) {
  return Q(1, 2) / Q::powerOfTen(static_cast<unsigned long>(decimals));
}

Q roundHalfUp(const Q& x, int decimals) {
  const Q scale = Q::powerOfTen(static_cast<unsigned long>(decimals));
  // Shifts the wanted decimals before the point, adds a half and floors. 2.7375 with 3 decimals:
  // 2737.5 + 0.5 = 2738, so 2.738. An exact half goes up, for negative values too, so -0.5 with 0
  // decimals gives 0.
  return (x * scale + Q(1, 2)).floor() / scale;
}

// "3,375", "12", "0,5" (with the comma): its exact value.
std::optional<Q> readDecimal(std::string_view text) {
  // Collects all digits as one whole number and counts those after the comma, dividing once at the
  // end: "3,375" is 3375 / 1000 = 27/8. Empty text, a sign, a second comma or another character
  // gives nothing; a comma alone reads as 0.
  Q value;
  int decimals = 0;
  bool afterComma = false;
  if (text.empty()) {
    return std::nullopt;
  }
  for (const char c : text) {
    if (c == ',' && !afterComma) {
      afterComma = true;
    } else if (c >= '0' && c <= '9') {
      value = value * Q(10) + Q(c - '0');
      decimals += afterComma ? 1 : 0;
    } else {
      return std::nullopt;
    }
  }
  return value / Q::powerOfTen(static_cast<unsigned long>(decimals));
}

// Counts the characters after the comma, trailing zeros included: "12,370" has 3, "12" has 0.
int decimalsOf(std::string_view text) {
  const std::size_t comma = text.find(',');
  return comma == std::string_view::npos ? 0 : static_cast<int>(text.size() - comma - 1);
}

// The percentage a typed weight spells, read here on its own: blanks, a sign, digits, the comma
// and digits, an exponent. Nothing for an exponent beyond what is compared exactly.
std::optional<Q> typedPercent(std::string_view text) {
  // Builds a whole number from the digits and keeps the place of the comma and the exponent in
  // `power`: "4,5e1" gives 45 with -1 + 1 = 0, so 45. Text after the number is ignored, and the
  // caller has already turned its separator into a comma.
  std::size_t at = 0;
  const auto blanks = [&] {
    while (at < text.size() && text[at] == ' ') {
      ++at;
    }
  };
  blanks();
  bool negative = false;
  if (at < text.size() && (text[at] == '+' || text[at] == '-')) {
    negative = text[at++] == '-';
  }
  Q digits;
  long power = 0;
  bool anyDigit = false;
  for (; at < text.size() && text[at] >= '0' && text[at] <= '9'; ++at) {
    digits = digits * Q(10) + Q(text[at] - '0');
    anyDigit = true;
  }
  if (at < text.size() && text[at] == ',') {
    for (++at; at < text.size() && text[at] >= '0' && text[at] <= '9'; ++at) {
      digits = digits * Q(10) + Q(text[at] - '0');
      --power;
    }
    // The comma alone counts as a digit, so "," reads as 0, while a text with neither digit nor
    // comma gives nothing.
    anyDigit = true;
  }
  if (!anyDigit) {
    return std::nullopt;
  }
  if (at < text.size() && (text[at] == 'e' || text[at] == 'E')) {
    ++at;
    bool negativeExponent = false;
    if (at < text.size() && (text[at] == '+' || text[at] == '-')) {
      negativeExponent = text[at++] == '-';
    }
    long exponent = 0;
    for (; at < text.size() && text[at] >= '0' && text[at] <= '9'; ++at) {
      // The cap stops a long run of exponent digits from growing the number further. What it cuts
      // is usually far beyond the limit of 20000 tested below, so the exact figure no longer
      // matters.
      exponent = std::min(exponent * 10 + (text[at] - '0'), 1'000'000'000L);
    }
    power += negativeExponent ? -exponent : exponent;
  }
  // Bounds the power of ten that is built as an exact whole number. The test is on the sum, so
  // decimals and exponent may offset each other.
  if (std::labs(power) > 20000) {
    return std::nullopt;
  }
  Q value = power >= 0 ? digits * Q::powerOfTen(static_cast<unsigned long>(power))
                       : digits / Q::powerOfTen(static_cast<unsigned long>(-power));
  // Q has no unary minus, hence the subtraction from zero.
  return negative ? Q(0) - value : value;
}

// Replaces every occurrence of the separator, also one of several bytes, since it compares whole
// texts and skips by their length. It must not be empty, because then the position would never
// advance.
std::string withComma(std::string_view line, std::string_view separator) {
  std::string result;
  for (std::size_t at = 0; at < line.size();) {
    if (line.compare(at, separator.size(), separator) == 0) {
      result += ',';
      at += separator.size();
    } else {
      result += line[at++];
    }
  }
  return result;
}

// A missing text becomes a readable marker that equals no number in a line, so the comparison with
// the field fails and the marker appears in the message. Just leading blanks are dropped.
std::string trimmed(const std::optional<std::string>& text) {
  if (!text) {
    return "<not written>";
  }
  const std::size_t first = text->find_first_not_of(' ');
  return first == std::string::npos ? std::string() : text->substr(first);
}

std::vector<std::string> split(const std::string& text, const std::string& separator) {
  std::vector<std::string> parts;
  std::size_t at = 0;
  for (std::size_t next; (next = text.find(separator, at)) != std::string::npos;
       at = next + separator.size()) {
    parts.push_back(text.substr(at, next - at));
  }
  // The rest after the last separator is added even when empty, so the result has at least one
  // part and callers may read parts[0] without a test. The separator must not be empty.
  parts.push_back(text.substr(at));
  return parts;
}

// These pieces are put into larger patterns, and each has exactly one capturing group. Another
// group here would shift the match numbers in the code that uses them.
const std::string kNumber = "([0-9]+(?:,[0-9]+)?)";
const std::string kTerm = "([0-9]+/[0-9]+|[0-9]+(?:,[0-9]+)?)";

enum class Lage { Darunter, Genau, Darueber };

// Exact comparison without tolerance: a double that misses 6.5 by its last bit lies below or
// above, not on it.
Lage lage(const Q& x, const Q& grenze) {
  const int order = compare(x, grenze);
  return order < 0 ? Lage::Darunter : order > 0 ? Lage::Darueber : Lage::Genau;
}

// Gathers complaints instead of stopping at the first, so one run shows several faults of a text.
// A method gives up early where the line can't be read at all.
class Checker {
 public:
  explicit Checker(std::string_view separator) : separator_(separator) {}

  void fail(const std::string& what, const std::string& line) {
    problems_.push_back(what + ": " + line);
  }
  // Callable on an rvalue only, hence std::move(checker).problems() at the callers: the list is
  // moved out and the checker is finished with.
  std::vector<std::string> problems() && { return std::move(problems_); }
  std::string comma(std::string_view text) const { return withComma(text, separator_); }

  // "label: (a + b) : n = x": the entered marks in order, their count, "=" exactly when the
  // quotient is the shown number, else the shown number is its half-up rounding.
  void averageLine(const std::string& line, const std::string& label,
                   const std::vector<std::int32_t>& marks, const std::string& field) {
    static const std::regex pattern(
        "^(.*): \\(?([0-9 +]+)\\)? : ([0-9]+) (=|≈) ([0-9]+,[0-9]{3})$");
    std::smatch match;
    if (!std::regex_match(line, match, pattern) || match[1] != label) {
      return fail("not an average line of " + label, line);
    }
    std::vector<std::int32_t> listed;
    for (const std::string& mark : split(match[2], " + ")) {
      listed.push_back(std::stoi(mark));
    }
    // Compares values in order, so marks that are swapped or left out are found even if the sum
    // would still be right.
    if (listed != marks) {
      fail("the marks listed are not the entered ones in order", line);
    }
    if (std::stoul(match[3]) != marks.size()) {
      fail("wrong count", line);
    }
    if (match[5] != field) {
      fail("the average is not the field's " + field, line);
    }
    long sum = 0;
    for (const std::int32_t mark : marks) {
      sum += mark;
    }
    // Without marks the quotient is taken as 0, which keeps a zero denominator away from Q.
    const Q exact = marks.empty() ? Q(0) : Q(sum, marks.size());
    // The pattern has already fixed the form of this text to digits, comma and three digits, so
    // the number is there.
    const Q shown = *readDecimal(match[5].str());
    // The sign is checked both ways: 27 : 8 is exactly 3,375 and needs "=", 10 : 3 shown as 3,333
    // needs "≈".
    if ((match[4] == "=") != (shown == exact)) {
      fail("\"=\" where the quotient is not exact, or \"≈\" where it is", line);
    }
    if (roundHalfUp(exact, 3) != shown) {
      fail("the shown average is not the quotient rounded half-up", line);
    }
  }

  // "Wichtung der …: eingegeben „45“ – gerechnet mit 45 %": the typed text, and the percentage
  // written out exactly or, after "≈", rounded half-up to twelve decimals. Gives the percentage
  // as written and whether it is exact.
  std::pair<Q, bool> typedWeightLine(const std::string& line, const std::string& label,
                                     const std::string& typed, const std::optional<Q>& exact) {
    static const std::regex pattern("^Wichtung der (.*): eingegeben „(.*)“ – gerechnet mit (≈ )?" +
                                    kNumber + " %$");
    std::smatch match;
    if (!std::regex_match(line, match, pattern) || match[1] != label) {
      fail("not the typed weight's line", line);
      // A zero weight marked as inexact lets the remaining lines still be checked; the weighted
      // line will then usually complain about its weights as well.
      return {Q(0), false};
    }
    if (match[2] != typed) {
      fail("the typed text is not the one typed", line);
    }
    const Q written = *readDecimal(match[4].str());
    const bool approximate = match[3].matched;
    // Without an exact percentage there is nothing to compare the number with. It must carry "≈",
    // and the caller gets it as inexact, so the weighted line may not use "=".
    if (!exact) {
      if (!approximate) {
        fail("a weight not known exactly written without \"≈\"", line);
      }
      return {written, false};
    }
    // True in both wrong cases: "≈" although the number is exact, and no "≈" although it differs.
    // 33,3333333333333 typed and written as 33,333333333333 needs the sign.
    if (approximate == (written == *exact)) {
      fail("\"≈\" on the weight where it is exact, or none where it is rounded", line);
    }
    if (written != roundHalfUp(*exact, 12)) {
      fail("the weight is not the typed one rounded half-up", line);
    }
    return {written, !approximate};
  }

  // A note that says where a value lies against a half-way point `grenze`: "genau 6,5 – im
  // Zweiersystem des Rechners knapp darüber", "genau gerechnet knapp unter 1,5", "im
  // Zweiersystem des Rechners knapp unter 3,5". Checks every claim against the exact decimal
  // value and the binary one. Nothing when the note is of another kind.
  struct Positions {
    std::optional<Lage> exakt;
    std::optional<Lage> binaer;
    Q grenze;
  };
  std::optional<Positions> positionNote(const std::string& note, const std::string& line,
                                        const std::optional<Q>& exact, const Q& binary) {
    // Group 1 is missing in the plain "genau 6,5", which claims that the value lies on the point;
    // with "gerechnet knapp unter" or "über" it gives the side. Group 2 is the point itself.
    static const std::regex exactPart("^genau (?:gerechnet knapp (unter|über) )?" + kNumber + "$");
    // Three forms: groups 1, 2 with 3, and 4. The first names no number and so depends on a point
    // given by the part before it.
    static const std::regex binaryPart(
        "^im Zweiersystem des Rechners (?:knapp (darunter|darüber)|knapp (unter|über) " + kNumber +
        "|genau " + kNumber + ")$");
    // "genau 6,5 – im Zweiersystem des Rechners knapp darüber" splits into two parts: the first
    // sets the point 6.5 and the exact position on it, the second the binary position above it.
    // Either part may stand alone, except the form with "darunter" or "darüber".
    const std::vector<std::string> parts = split(note, " – ");
    Positions positions;
    bool haveGrenze = false;
    std::smatch match;
    std::size_t at = 0;
    if (std::regex_match(parts[0], match, exactPart)) {
      positions.grenze = *readDecimal(match[2].str());
      haveGrenze = true;
      positions.exakt = !match[1].matched     ? Lage::Genau
                        : match[1] == "unter" ? Lage::Darunter
                                              : Lage::Darueber;
      ++at;
    }
    if (at < parts.size() && std::regex_match(parts[at], match, binaryPart)) {
      if (match[1].matched) {
        if (!haveGrenze) {
          fail("\"darunter\" without the point it refers to", line);
          return std::nullopt;
        }
        positions.binaer = match[1] == "darunter" ? Lage::Darunter : Lage::Darueber;
      } else {
        const Q grenze = *readDecimal((match[2].matched ? match[3] : match[4]).str());
        if (haveGrenze && grenze != positions.grenze) {
          fail("two different half-way points in one note", line);
        }
        positions.grenze = grenze;
        haveGrenze = true;
        positions.binaer = !match[2].matched     ? Lage::Genau
                           : match[2] == "unter" ? Lage::Darunter
                                                 : Lage::Darueber;
      }
      ++at;
    }
    // A part left over means the note is of another kind. Nothing is reported here, since the
    // caller decides what an unknown note means.
    if (!haveGrenze || at != parts.size()) {
      return std::nullopt;
    }
    if (positions.exakt) {
      if (!exact) {
        fail("a claim about the exact value, which is not known", line);
      } else if (lage(*exact, positions.grenze) != *positions.exakt) {
        // With the wrong side reported, the distance is not tested any more. "knapp" allows up to
        // 1/2000, half a unit of the third decimal.
        fail("the claim about the exact decimal value is false", line);
      } else if ((*exact - positions.grenze).abs() > Q(1, 2000)) {
        fail("\"knapp\" for a value that is not near", line);
      }
    }
    // The binary value: as said, or, where only the exact one is named, on its side.
    const std::optional<Lage> binaer = positions.binaer ? positions.binaer : positions.exakt;
    if (binaer && lage(binary, positions.grenze) != *binaer) {
      fail("the claim about the binary value is false", line);
    }
    // A separate statement on the binary value is allowed only where it differs from the exact
    // one. Together with the fallback above this forces the note to mention a difference and
    // forbids it to repeat an agreement.
    if (positions.binaer && positions.exakt && *positions.binaer == *positions.exakt) {
      fail("the binary value said apart where it lies like the exact one", line);
    }
    return positions;
  }

  // What the weighted line states, for the line after it.
  struct Weighted {
    std::string result;  // the value with three decimals
    Q stated;            // the line's left side, from its numbers
    bool roundedTerms = false;
  };

  // One term of the weighted line: the exam's points, a field's average, or the fraction of the
  // marks. Gives its value and whether that is exact.
  std::pair<Q, bool> term(const std::string& text, const std::string& line, const Q& exact,
                          const std::string& field, const std::string& fraction) {
    if (text.find('/') != std::string::npos) {
      // The texts are compared, so the fraction must be unreduced as fractionText writes it: 9/3,
      // not 3/1. For the exam's points the caller passes an empty fraction, which makes any
      // fraction there a fault.
      if (text != fraction) {
        fail("a fraction that is not the sum over the count", line);
      }
      return {exact, true};
    }
    if (text != field) {
      fail("a term that is not its field's " + field, line);
    }
    const Q value = *readDecimal(text);
    // A field's average counts as exact if its three decimals are the whole value: 3,375 for 27/8
    // does, 3,333 for 10/3 does not.
    return {value, value == exact};
  }

  Weighted weightedLine(const std::string& line, const Q& firstExact, const std::string& firstField,
                        const std::string& firstFraction, const Q& secondExact,
                        const std::string& secondField, const std::string& secondFraction,
                        const std::pair<Q, bool>& weight, const std::optional<Q>& exact,
                        double binaryValue, const std::string& field) {
    static const std::regex pattern("^Durchschnitt: " + kTerm + " · " + kNumber + " % \\+ " +
                                    kTerm + " · " + kNumber +
                                    " % (=|≈) ([0-9]+,[0-9]{3})(?: \\((.*)\\))?$");
    std::smatch match;
    Weighted weighted;
    if (!std::regex_match(line, match, pattern)) {
      fail("not a weighted line", line);
      return weighted;
    }
    const auto [first, firstExactShown] =
        term(match[1], line, firstExact, firstField, firstFraction);
    const auto [second, secondExactShown] =
        term(match[3], line, secondExact, secondField, secondFraction);
    const Q p = *readDecimal(match[2].str());
    const Q q = *readDecimal(match[4].str());
    // The first weight is compared with the one as written in the typed line, rounded or not, and
    // the second must complete it to exactly 100.
    if (p != weight.first || p + q != Q(100)) {
      fail("the weights are not the one used and its rest", line);
    }
    weighted.result = match[6];
    // Recalculates with the numbers a reader sees, so rounded averages and a rounded weight enter
    // here as shown. This can differ from `exact`, and both are tested against the result below.
    weighted.stated = (first * p + second * q) / Q(100);
    const bool firstIsFraction = match[1].str().find('/') != std::string::npos;
    const bool secondIsFraction = match[3].str().find('/') != std::string::npos;
    weighted.roundedTerms = !firstExactShown || !secondExactShown;
    const Q result = *readDecimal(weighted.result);
    const Q binary = Q::ofDouble(binaryValue);
    const bool everyNumberExact = firstExactShown && secondExactShown && weight.second;
    // A true equation is not enough for "=": if an average or the weight was rounded, the sum may
    // hit the result by chance and the line still needs "≈".
    if ((match[5] == "=") != (everyNumberExact && weighted.stated == result)) {
      fail("\"=\" is not exactly where every number is exact and the equation holds", line);
    }
    // The texts round the binary value's 18 significant digits: a value within 10^-16 of a
    // half-way point counts as on it.
    if ((binary - result).abs() > halfUnit(3) + Q(1, 1'000'000'000'000'000L)) {
      fail("the result is not the binary value rounded", line);
    }

    std::vector<std::string> notes;
    if (match[7].matched) {
      notes = split(match[7], "; ");
    }
    const int fractions = (firstIsFraction ? 1 : 0) + (secondIsFraction ? 1 : 0);
    // The wording depends on how many terms are fractions. An empty text means that no such remark
    // may appear.
    const std::string unrounded = fractions == 2   ? "mit den ungerundeten Durchschnitten gerechnet"
                                  : fractions == 1 ? "mit dem ungerundeten Durchschnitt gerechnet"
                                                   : "";
    bool saidUnrounded = false;
    bool explainedResult = false;
    bool saidShown = false;
    for (const std::string& note : notes) {
      if (!unrounded.empty() && note == unrounded) {
        saidUnrounded = true;
      } else if (note.starts_with("angezeigt: ")) {
        saidShown = true;
        // Skips the 11 characters of "angezeigt: " and passes the rest on with any reason
        // attached.
        shownNote(note.substr(11), line, result, exact, binary, field);
      } else if (const auto positions = positionNote(note, line, exact, binary)) {
        explainedResult = true;
        // The point named must be exactly 0.0005 from the result: for 2,737 either 2,7365 or
        // 2,7375.
        if ((positions->grenze - result).abs() != halfUnit(3)) {
          fail("a half-way point that is not beside the result", line);
        }
        // The stated or the exact value lies on the half-way point or on its far side, the
        // binary value on the result's side.
        const Lage side = lage(result, positions->grenze);
        // The note is needed only if the shown numbers or the exact value fail to lead to the
        // result. For 2,737 with exactly 2.7375 both lie on the point, not below it like the
        // result, so the note is justified.
        if (lage(weighted.stated, positions->grenze) == side &&
            (!exact || lage(*exact, positions->grenze) == side)) {
          fail("a note on a rounding that needs none", line);
        }
      } else {
        fail("a note that says nothing checkable: \"" + note + "\"", line);
      }
    }
    if (saidUnrounded != !unrounded.empty()) {
      fail("unrounded averages used without saying so, or said without using them", line);
    }
    if (exact && (*exact - result).abs() > halfUnit(3) && !explainedResult) {
      fail("the result is not the exact value rounded", line);
    }
    // Stricter than the test before: it also catches an exact value precisely half a unit above
    // the result, such as 2.7375 shown as 2,737. Only a position note excuses that.
    if (exact && roundHalfUp(*exact, 3) != result && !explainedResult) {
      fail("the result is not the exact value rounded half-up, and no reason is given", line);
    }
    if (roundHalfUp(weighted.stated, 3) != result && !explainedResult) {
      fail("not reproducible: the shown numbers give " + std::to_string(weighted.stated.toDouble()),
           line);
    }
    // Without an "angezeigt" note the field has to repeat the result character for character. With
    // one, shownNote has compared the field.
    if (!saidShown && weighted.result != field) {
      fail("the result is not the field's " + field, line);
    }
    return weighted;
  }

  // "angezeigt: 12,370" with the reason where the field is not the result rounded half-up.
  void shownNote(const std::string& note, const std::string& line, const Q& result,
                 const std::optional<Q>& exact, const Q& binary, const std::string& field) {
    const std::vector<std::string> parts = split(note, " – ");
    if (parts[0] != field) {
      fail("\"angezeigt\" is not the field's " + field, line);
      return;
    }
    const Q shown = *readDecimal(field);
    // The field's real decimals: four significant digits.
    const int decimals = std::max(0, 4 - static_cast<int>(field.find(',')));
    if (parts.size() == 1) {
      // Silence is allowed only if both the three-decimal result and the exact value lead to the
      // field. With result 12,375 and exactly 12.3746 the first gives 12.38 and the second 12.37,
      // so a reason is required.
      if (roundHalfUp(result, decimals) != shown ||
          (exact && roundHalfUp(*exact, decimals) != shown)) {
        fail("the field is not the result rounded, and no reason is given", line);
      }
      return;
    }
    // Cuts by length instead of using parts[1], because the reason may contain further dashes that
    // positionNote has to see. The sizes are in bytes, which suits the dash of several bytes.
    const std::string reason = note.substr(parts[0].size() + std::string(" – ").size());
    if (reason.starts_with("ungerundet ")) {
      std::string digits = reason.substr(11);
      const std::string ellipsis = "…";
      const bool cut = digits.ends_with(ellipsis);
      if (cut) {
        digits.resize(digits.size() - ellipsis.size());
      }
      const auto low = readDecimal(digits);
      if (!low || !exact) {
        return fail("unreadable unrounded value", line);
      }
      const Q unit = Q(1) / Q::powerOfTen(static_cast<unsigned long>(decimalsOf(digits)));
      // Digits followed by an ellipsis must be truly cut: the exact value lies strictly between
      // them and the next step of their last place. "12,374…" stands for more than 12.374 and less
      // than 12.375. Without an ellipsis the number must be exact.
      if (cut ? !(*low < *exact && *exact < *low + unit) : *low != *exact) {
        fail("the unrounded value is not the exact one", line);
      }
      const Q high = cut ? *low + unit : *low;
      // The half-way point between the field and its neighbour on the side of the result: for
      // 12,370 and result 12,375 it is 12.37 + 0.005 = 12.375.
      const Q grenze = shown + (shown < result ? halfUnit(decimals) : Q(0) - halfUnit(decimals));
      if (roundHalfUp(*low, decimals) != shown ||
          (cut && lage(high, grenze) != lage(*low, grenze) && high != grenze)) {
        fail("the unrounded digits shown do not give the field", line);
      }
      return;
    }
    const auto positions = positionNote(reason, line, exact, binary);
    if (!positions) {
      return fail("no reason for the field's rounding", line);
    }
    // The point is measured from the field with its real decimals, unlike in the weighted line,
    // where it is measured from the three-decimal result.
    if ((positions->grenze - shown).abs() != halfUnit(decimals)) {
      fail("a half-way point that is not beside the field", line);
    }
  }

  // "Note: 3,375 wird zu 3", "Punkte: 7,500 liegt genau zwischen 07 und 08: 07 oder 08", with
  // the notes a half-way point needs.
  void wholeMarkLine(const std::string& line, const std::string& label, const std::string& value,
                     const std::optional<Q>& exact, double binaryValue, const std::string& field,
                     bool punkte, const std::optional<Q>& stated) {
    static const std::regex pattern(
        "^(Note|Punkte): ([0-9]+,[0-9]{3}) (?:wird zu ([0-9]+)|liegt "
        "genau zwischen ([0-9]+) und ([0-9]+): ([0-9]+ oder [0-9]+))"
        "(?: \\((.*)\\))?$");
    std::smatch match;
    if (!std::regex_match(line, match, pattern) || match[1] != label) {
      return fail("not the whole mark's line", line);
    }
    if (match[2] != value) {
      fail("the value is not the one the line before ends with", line);
    }
    const bool tie = match[6].matched;
    if ((tie ? match[6] : match[3]) != field) {
      fail("the mark is not the field's " + field, line);
    }
    const auto markText = [&](long mark) {
      std::string text = std::to_string(mark);
      // Points below 10 get a leading zero, grades do not, so the texts compared here read "07"
      // but "3".
      return punkte && mark < 10 ? "0" + text : text;
    };
    const Q shown = *readDecimal(value);
    const Q binary = Q::ofDouble(binaryValue);
    std::vector<std::string> notes;
    if (match[7].matched) {
      notes = split(match[7], "; ");
    }
    const Q twice = shown * Q(2);
    // A half-way point doubled is an odd whole number: 7.5 gives 15. 7.0 gives the even 14, and
    // 7.499 gives no whole number.
    if (!twice.isWhole() || twice.toLong() % 2 == 0) {
      // No half-way point: the nearest whole mark, no tie, nothing to explain.
      if (tie || !notes.empty() || match[3] != markText(roundHalfUp(shown, 0).toLong())) {
        fail("not the nearest whole mark, or a note where none is needed", line);
      }
      return;
    }
    const Q grenze = shown;
    const long lower = grenze.floor().toLong();
    const Lage binaer = lage(binary, grenze);
    // Two marks are offered only if the double lies exactly on the half and both neighbours are
    // marks from 1 up: grades 1,5 to 5,5, points 1,5 to 14,5. At 0,5 points there is no tie, the
    // mark is 01.
    const bool tieByRule = binaer == Lage::Genau && lower >= 1 && lower <= (punkte ? 14 : 5);
    if (tie != tieByRule) {
      fail("a tie where the rules give none, or none where they give one", line);
    }
    if (tie && (match[4] != markText(lower) || match[5] != markText(lower + 1) ||
                match[6] != markText(lower) + " oder " + markText(lower + 1))) {
      fail("the tie names other marks", line);
    }
    // On the half itself outside the tie range the upper mark is due, as it is above the half.
    if (!tie && match[3] != markText(binaer == Lage::Darunter ? lower : lower + 1)) {
      fail("the mark is not the binary value's", line);
    }
    // The shown 7,500 may hide a value such as 7.4996, so it has to be said where the value lies
    // unless the exact and the binary value both sit on the half. If the exact one is unknown, the
    // binary one decides.
    const bool needsPosition = exact
                                   ? !(lage(*exact, grenze) == Lage::Genau && binaer == Lage::Genau)
                                   : binaer != Lage::Genau;
    bool saidPosition = false;
    bool saidRoundUp = false;
    for (const std::string& note : notes) {
      // Builds the expected remark from the whole part of the value: "0,500" asks for "0,5 wird
      // aufgerundet".
      if (note == value.substr(0, value.find(',')) + ",5 wird aufgerundet") {
        saidRoundUp = true;
      } else if (const auto positions = positionNote(note, line, exact, binary)) {
        saidPosition = true;
        if (positions->grenze != grenze) {
          fail("the note names another half-way point", line);
        }
      } else {
        fail("a note that says nothing checkable: \"" + note + "\"", line);
      }
    }
    if (saidPosition != needsPosition) {
      fail("where the value lies against " + value + " is not said, or said needlessly", line);
    }
    if (saidRoundUp != (!tie && binaer == Lage::Genau)) {
      fail("the rounding up of an exact half is not said, or said needlessly", line);
    }
    // Recomputed from the shown numbers of the line before, the value lies on the same side.
    if (stated && exact && lage(*stated, grenze) != lage(*exact, grenze)) {
      fail("the numbers of the line before put the value on the other side", line);
    }
  }

 private:
  std::string separator_;
  std::vector<std::string> problems_;
};

// Reads the first `count` texts and drops those for which the reader gives nothing, keeping the
// order of the fields, which averageLine compares. `count` must not exceed N.
template <typename Leser, std::size_t N>
std::vector<std::int32_t> enteredMarks(const std::array<std::string, N>& texte, Leser leser,
                                       std::size_t count = N) {
  std::vector<std::int32_t> marks;
  for (std::size_t i = 0; i < count; ++i) {
    if (const auto mark = leser(texte[i])) {
      marks.push_back(*mark);
    }
  }
  return marks;
}

long sumOf(const std::vector<std::int32_t>& marks) {
  long sum = 0;
  for (const std::int32_t mark : marks) {
    sum += mark;
  }
  return sum;
}

std::string fractionText(const std::vector<std::int32_t>& marks) {
  return std::to_string(sumOf(marks)) + "/" + std::to_string(marks.size());
}

// Needs at least one mark, because the count becomes the denominator.
Q averageOf(const std::vector<std::int32_t>& marks) {
  return Q(sumOf(marks), marks.size());
}

// The decimal value first * p % + second * (100 - p) %.
std::optional<Q> exactWeighted(const Q& first, const Q& second, const std::optional<Q>& percent) {
  if (!percent) {
    return std::nullopt;
  }
  // An unknown percentage stays unknown in the result, which switches off the tests that need the
  // exact value. With 40 %, 3 and 2.5: (120 + 150) / 100 = 2.7.
  return (first * *percent + second * (Q(100) - *percent)) / Q(100);
}

// From here on the patterns and comparisons know the comma only, so the same checks serve any
// separator of the page.
std::vector<std::string> commaLines(const Checker& checker,
                                    const std::vector<std::string>& zeilen) {
  std::vector<std::string> lines;
  for (const std::string& zeile : zeilen) {
    lines.push_back(checker.comma(zeile));
  }
  return lines;
}

}  // namespace

std::vector<std::string> checkNotenW(const NotenWEingabe& eingabe, const NotenWErgebnis& ergebnis,
                                     const std::vector<std::string>& zeilen,
                                     std::string_view separator) {
  Checker checker(separator);
  const std::vector<std::string> lines = commaLines(checker, zeilen);
  // After an error the right text is no text, and no further value of the result is read.
  if (ergebnis.hatFehler()) {
    if (!lines.empty()) {
      checker.fail("a Rechenweg after an error", lines.front());
    }
    return std::move(checker).problems();
  }
  const int n = eingabe.anzahlKlassenarbeiten;
  const std::vector<std::int32_t> sonstige = enteredMarks(eingabe.sonstigeNoten, NoteAusText);
  const std::string l = checker.comma(trimmed(ergebnis.lDurchschnitt));
  const std::string note = trimmed(ergebnis.note);
  if (n == 0) {
    if (lines.size() != 3 ||
        lines[0] != "Klassenarbeiten: keine – die sonstigen Leistungen zählen allein") {
      checker.fail("not the three lines of a page without class tests",
                   lines.empty() ? "" : lines[0]);
      return std::move(checker).problems();
    }
    // Without class tests there is no weighting: the average itself is the value behind the mark,
    // with its exact fraction known and no weighted line to recalculate from.
    checker.averageLine(lines[1], "sonstige Leistungen", sonstige, l);
    checker.wholeMarkLine(lines[2], "Note", l, averageOf(sonstige), ergebnis.sonstigeMittel.wert,
                          note, false, std::nullopt);
    return std::move(checker).problems();
  }
  const bool typed = eingabe.wichtung == KlassenarbeitWichtung::Andere;
  // The typed weight adds one line at the top. A wrong number of lines ends the check, since the
  // lines below are reached by index.
  if (lines.size() != (typed ? 5u : 4u)) {
    checker.fail("not the lines of a weighted grade page", lines.empty() ? "" : lines[0]);
    return std::move(checker).problems();
  }
  std::optional<Q> percent;
  std::pair<Q, bool> weight;
  if (typed) {
    percent = typedPercent(checker.comma(eingabe.wichtungText));
    weight = checker.typedWeightLine(lines[0], "Klassenarbeiten",
                                     checker.comma(eingabe.wichtungText), percent);
  } else {
    constexpr int kFixed[] = {20, 25, 30, 35, 40};
    // The enumerator's number is used as the index, so the order of this table must follow the
    // order of the fixed weights in the enum. `Andere` has been handled before and must not reach
    // this line.
    percent = Q(kFixed[static_cast<int>(eingabe.wichtung)]);
    weight = {*percent, true};
  }
  const std::size_t at = typed ? 1 : 0;
  // Only the first n fields count as class tests; texts left in later fields are not part of the
  // average.
  const std::vector<std::int32_t> klassenarbeiten =
      enteredMarks(eingabe.klassenarbeiten, NoteAusText, static_cast<std::size_t>(n));
  const std::string k = checker.comma(trimmed(ergebnis.kDurchschnitt));
  checker.averageLine(lines[at], "Klassenarbeiten", klassenarbeiten, k);
  checker.averageLine(lines[at + 1], "sonstige Leistungen", sonstige, l);
  const std::optional<Q> exact =
      exactWeighted(averageOf(klassenarbeiten), averageOf(sonstige), percent);
  // A missing weighted value is taken as 0, which the weighted line then reports for any result
  // above 0,000.
  const double binary = ergebnis.gewichtet ? ergebnis.gewichtet->wert : 0.0;
  const std::string field = checker.comma(trimmed(ergebnis.notenDurchschnitt));
  const Checker::Weighted weighted = checker.weightedLine(
      lines[at + 2], averageOf(klassenarbeiten), k, fractionText(klassenarbeiten),
      averageOf(sonstige), l, fractionText(sonstige), weight, exact, binary, field);
  checker.wholeMarkLine(lines[at + 3], "Note", weighted.result, exact, binary, note, false,
                        weighted.roundedTerms ? std::optional<Q>(weighted.stated) : std::nullopt);
  return std::move(checker).problems();
}

std::vector<std::string> checkPunkteW(const PunkteWEingabe& eingabe,
                                      const PunkteWErgebnis& ergebnis,
                                      const std::vector<std::string>& zeilen,
                                      std::string_view separator) {
  Checker checker(separator);
  const std::vector<std::string> lines = commaLines(checker, zeilen);
  if (ergebnis.hatFehler()) {
    if (!lines.empty()) {
      checker.fail("a Rechenweg after an error", lines.front());
    }
    return std::move(checker).problems();
  }
  const bool typed = eingabe.wichtung == KlausurWichtung::Andere;
  if (lines.size() != (typed ? 5u : 4u)) {
    checker.fail("not the lines of a weighted points page", lines.empty() ? "" : lines[0]);
    return std::move(checker).problems();
  }
  std::optional<Q> percent;
  std::pair<Q, bool> weight;
  if (typed) {
    percent = typedPercent(checker.comma(eingabe.wichtungText));
    weight =
        checker.typedWeightLine(lines[0], "Klausur", checker.comma(eingabe.wichtungText), percent);
  } else {
    percent = Q(eingabe.wichtung == KlausurWichtung::W40 ? 40 : 50);
    weight = {*percent, true};
  }
  const std::size_t at = typed ? 1 : 0;
  // The exam's points are read again from the input. That they can be read is assumed once the
  // result reports no error.
  const std::int32_t klausur = *PunkteAusText(eingabe.klausur);
  if (lines[at] != "Klausur: " + std::to_string(klausur) + (klausur == 1 ? " Punkt" : " Punkte")) {
    checker.fail("not the exam's points", lines[at]);
  }
  const std::vector<std::int32_t> sonstige = enteredMarks(eingabe.sonstigePunkte, PunkteAusText);
  const std::string p = checker.comma(trimmed(ergebnis.pDurchschnitt));
  checker.averageLine(lines[at + 1], "sonstige Leistungen", sonstige, p);
  const std::optional<Q> exact = exactWeighted(Q(klausur), averageOf(sonstige), percent);
  const double binary = ergebnis.gewichtet.wert;
  const std::string field = checker.comma(trimmed(ergebnis.punkteDurchschnitt));
  const Checker::Weighted weighted = checker.weightedLine(
      lines[at + 2], Q(klausur), std::to_string(klausur), "", averageOf(sonstige), p,
      fractionText(sonstige), weight, exact, binary, field);
  checker.wholeMarkLine(lines[at + 3], "Punkte", weighted.result, exact, binary,
                        trimmed(ergebnis.punkte), true,
                        weighted.roundedTerms ? std::optional<Q>(weighted.stated) : std::nullopt);
  return std::move(checker).problems();
}

std::vector<std::string> checkDurchschnitt(
    const std::array<std::string, kDurchschnittFelder>& texte, bool punkte,
    const DurchschnittErgebnis& ergebnis, const std::vector<std::string>& zeilen,
    std::string_view separator) {
  Checker checker(separator);
  const std::vector<std::string> lines = commaLines(checker, zeilen);
  if (ergebnis.hatFehler()) {
    if (!lines.empty()) {
      checker.fail("a Rechenweg after an error", lines.front());
    }
    return std::move(checker).problems();
  }
  if (lines.size() != 1) {
    checker.fail("not the one line of an average page", lines.empty() ? "" : lines[0]);
    return std::move(checker).problems();
  }
  checker.averageLine(
      lines[0], "Durchschnitt",
      punkte ? enteredMarks(texte, PunkteAusText) : enteredMarks(texte, NoteAusText),
      checker.comma(trimmed(ergebnis.text)));
  return std::move(checker).problems();
}

}  // namespace ferolim::test
