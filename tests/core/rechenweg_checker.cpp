// SPDX-License-Identifier: GPL-3.0-or-later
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
  // mpq_init sets the value to 0/1, so a default Q is zero; readDecimal and typedPercent start
  // adding up their digits from that.
  Q() { mpq_init(value_); }
  // mpq_set_si stores the two numbers as given, and GMP's arithmetic and mpq_equal expect lowest
  // terms, hence the canonicalising: Q(6, 4) becomes 3/2. The denominator must not be zero, which
  // is why averageLine asks for empty marks before it divides by their count.
  Q(long numerator, unsigned long denominator = 1) {  // NOLINT: a whole number is a fraction
    mpq_init(value_);
    mpq_set_si(value_, numerator, denominator);
    mpq_canonicalize(value_);
  }
  // An mpq_t refers to memory that GMP allocates. A memberwise copy would share it, and both
  // destructors would then clear the same memory.
  Q(const Q& other) {
    mpq_init(value_);
    mpq_set(value_, other.value_);
  }
  // The target was initialised by its constructor, so it is only overwritten; a second mpq_init
  // would lose the memory it holds. Assigning a Q to itself is harmless, as GMP lets source and
  // target be the same.
  Q& operator=(const Q& other) {
    mpq_set(value_, other.value_);
    return *this;
  }
  ~Q() { mpq_clear(value_); }

  // The conversion does not round: the double nearest to 0.1 becomes the fraction
  // 0.1000000000000000055511…, and not 1/10. That difference is what the checks on the computer's
  // value work with. The double must be finite, since a fraction has no infinity or NaN.
  static Q ofDouble(double value) {
    Q q;
    mpq_set_d(q.value_, value);
    return q;
  }
  // Only the numerator is written; the denominator is still the 1 from mpq_init, so the fraction
  // is in lowest terms without canonicalising. Negative powers are made by dividing by this one.
  static Q powerOfTen(unsigned long exponent) {
    Q q;
    mpz_ui_pow_ui(mpq_numref(q.value_), 10, exponent);
    return q;
  }

  friend Q operator+(const Q& a, const Q& b) { return apply(mpq_add, a, b); }
  friend Q operator-(const Q& a, const Q& b) { return apply(mpq_sub, a, b); }
  friend Q operator*(const Q& a, const Q& b) { return apply(mpq_mul, a, b); }
  // The divisor must not be zero. The divisions in this checker are by powers of ten and by 100.
  friend Q operator/(const Q& a, const Q& b) { return apply(mpq_div, a, b); }
  friend int compare(const Q& a, const Q& b) { return mpq_cmp(a.value_, b.value_); }
  // mpq_equal compares numerators and denominators as they stand, which is right only because
  // every Q is kept in lowest terms.
  friend bool operator==(const Q& a, const Q& b) { return mpq_equal(a.value_, b.value_) != 0; }
  friend bool operator<(const Q& a, const Q& b) { return compare(a, b) < 0; }
  friend bool operator<=(const Q& a, const Q& b) { return compare(a, b) <= 0; }
  friend bool operator>(const Q& a, const Q& b) { return compare(a, b) > 0; }

  // The whole number below (floor).
  Q floor() const {
    Q q;
    // mpz_fdiv_q rounds towards minus infinity, so 7/2 gives 3 and -7/2 gives -4. The denominator
    // of the new Q stays 1.
    mpz_fdiv_q(mpq_numref(q.value_), mpq_numref(value_), mpq_denref(value_));
    return q;
  }
  // Used for the text of a problem only; no check depends on the digits lost here.
  double toDouble() const { return mpq_get_d(value_); }
  // In lowest terms a whole number has the denominator 1, so 8/2, kept as 4/1, counts as whole.
  bool isWhole() const { return mpz_cmp_ui(mpq_denref(value_), 1) == 0; }
  // Takes the floor first: 5/2 gives 2. The result has to fit into a long, which marks, points and
  // their doubles do.
  long toLong() const { return mpz_get_si(mpq_numref(floor().value_)); }
  Q abs() const {
    Q q;
    mpq_abs(q.value_, value_);
    return q;
  }

 private:
  // Runs one of GMP's three-operand functions, which take the target first, on a new Q, so that
  // the operators leave their operands unchanged.
  static Q apply(void (*operation)(mpq_ptr, mpq_srcptr, mpq_srcptr), const Q& a, const Q& b) {
    Q q;
    operation(q.value_, a.value_, b.value_);
    return q;
  }
  mpq_t value_;
};

// Half of one unit in the last place: with three decimals 0.0005, the distance from a rounded
// value to the nearest point where the rounding changes.
Q halfUnit(int decimals) {
  return Q(1, 2) / Q::powerOfTen(static_cast<unsigned long>(decimals));
}

// Shifts the wanted decimals before the point, adds a half and cuts off. 3.0625 with three
// decimals becomes 3062.5, then 3063, and so 3.063. In exact fractions a value on the half is
// really on it, so it goes up without any tolerance.
Q roundHalfUp(const Q& x, int decimals) {
  const Q scale = Q::powerOfTen(static_cast<unsigned long>(decimals));
  return (x * scale + Q(1, 2)).floor() / scale;
}

// "3,375", "12", "0,5" (with the comma): its exact value.
std::optional<Q> readDecimal(std::string_view text) {
  // Gathers the digits as one whole number and counts those after the comma: "3,375" gives 3375
  // with three decimals, divided by 1000 at the end. Signs, blanks and a second comma give
  // nothing.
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

// The number of digits after the comma: "11,97499" has five and "12" none. checkBeside derives the
// size of the last written place from it.
int decimalsOf(std::string_view text) {
  const std::size_t comma = text.find(',');
  return comma == std::string_view::npos ? 0 : static_cast<int>(text.size() - comma - 1);
}

// The percentage a typed weight spells, read here on its own: blanks, a sign, digits, the comma
// and digits, an exponent. Nothing for an exponent beyond what is compared exactly.
std::optional<Q> typedPercent(std::string_view text) {
  // One cursor walks the text from left to right: each part below starts where the one before
  // stopped and may be missing, apart from the digits or the comma.
  std::size_t at = 0;
  const auto blanks = [&] {
    while (at < text.size() && text[at] == ' ') {
      ++at;
    }
  };
  blanks();
  bool negative = false;
  if (at < text.size() && (text[at] == '+' || text[at] == '-')) {
    // The cursor moves on for either sign, but only "-" sets the flag; the sign is applied at the
    // very end.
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
      // Digits after the comma join the same whole number and lower the power instead: "12,5" is
      // kept as 125 with the power -1.
      --power;
    }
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
      // The cap ends the growth on a long row of exponent digits. It lies far above the limit of
      // 20000 tested below, so such a text still ends as "nothing".
      exponent = std::min(exponent * 10 + (text[at] - '0'), 1'000'000'000L);
    }
    // Joins the exponent with the places after the comma: "1,5e3" is 15 with the power -1 + 3 = 2,
    // so 1500.
    power += negativeExponent ? -exponent : exponent;
  }
  // Keeps the powers of ten to a size that is quick to compute. The callers take "nothing" as a
  // weight whose exact value is unknown, and the checks then rest on the computer's value. What
  // follows the number is not looked at; both callers come here only for input without an error.
  if (std::labs(power) > 20000) {
    return std::nullopt;
  }
  Q value = power >= 0 ? digits * Q::powerOfTen(static_cast<unsigned long>(power))
                       : digits / Q::powerOfTen(static_cast<unsigned long>(-power));
  return negative ? Q(0) - value : value;
}

// Brings a line to the comma whatever separator the page writes, so that the patterns below need
// one form only. It also changes a separator inside the quoted input, which is why the callers
// convert the typed text too before comparing. The separator must not be empty, or the loop would
// not move on.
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

// Drops the blanks that pad a field on the left. A field that was not written gets a text that is
// no number, so it shows up as a difference to the line instead of being read as an empty field.
std::string trimmed(const std::optional<std::string>& text) {
  if (!text) {
    return "<not written>";
  }
  const std::size_t first = text->find_first_not_of(' ');
  return first == std::string::npos ? std::string() : text->substr(first);
}

// "3 + 4 + 2" split at " + " gives "3", "4" and "2". There is always at least one part: a text
// without the separator comes back whole.
std::vector<std::string> split(const std::string& text, const std::string& separator) {
  std::vector<std::string> parts;
  std::size_t at = 0;
  for (std::size_t next; (next = text.find(separator, at)) != std::string::npos;
       at = next + separator.size()) {
    parts.push_back(text.substr(at, next - at));
  }
  parts.push_back(text.substr(at));
  return parts;
}

// Both patterns have exactly one capturing group, the inner ones being "(?:". The group numbers
// used after a match count on that, so another capturing group here would shift them all.
const std::string kNumber = "([0-9]+(?:,[0-9]+)?)";
const std::string kTerm = "([0-9]+/[0-9]+|[0-9]+(?:,[0-9]+)?)";

// Where a value lies against a boundary. Genau needs a case of its own, since a value exactly on
// k,5 may give two marks while its neighbours give one.
enum class Lage { Darunter, Genau, Darueber };

Lage lage(const Q& x, const Q& grenze) {
  const int order = compare(x, grenze);
  return order < 0 ? Lage::Darunter : order > 0 ? Lage::Darueber : Lage::Genau;
}

// A Rechenweg's lines as a reader takes them: a calculation, joined with the lines that continue
// it (indented by four blanks), and the notes after it ("Hinweis: …").
struct Entry {
  // The calculation with its continued lines joined by single blanks, so a pattern can match it as
  // if it had never been broken.
  std::string line;
  // The notes in their order and without the leading "Hinweis: ".
  std::vector<std::string> notes;
};

const std::string kValue = "([0-9]+,[0-9]{3})";
// A value placed against a boundary: its digits, cut ("…") or in full, or "knapp unter 3,0625".
const std::string kBeside = "((?:knapp (?:unter|über) )?[0-9]+(?:,[0-9]+)?(?:…)?)";
// One mark or a pair such as "07 oder 08", captured as one text so it can be compared with the
// field at once.
const std::string kMarks = "([0-9]+(?: oder [0-9]+)?)";

// What the whole-mark line makes of a value with three decimals: twice the nearest whole
// number, or 2k + 1 for k,5.
long wholeDecision(const Q& shown) {
  // Doubling makes the halves whole: 3.5 gives 7, which is odd and returned as it is; 3.375 gives
  // 6.75, so the nearest mark 3 counts and 6 is returned. Halves are odd and whole marks even, so
  // the two can never be mistaken for each other when decisions are compared.
  const Q twice = shown * Q(2);
  if (twice.isWhole() && twice.toLong() % 2 != 0) {
    return twice.toLong();
  }
  return 2 * roundHalfUp(shown, 0).toLong();
}

// Counts the bytes that begin a character in UTF-8 and leaves out the continuation bytes 10xxxxxx:
// "ä" has two bytes and "…" three, yet each counts once.
std::size_t characters(const std::string& text) {
  std::size_t count = 0;
  for (const char c : text) {
    count += (static_cast<unsigned char>(c) & 0xC0) != 0x80 ? 1 : 0;
  }
  return count;
}

// Gathers the problems of one Rechenweg. entries() brings the lines into calculations with notes,
// then the check functions below hand each calculation to the method for its kind. What one line
// states, such as the weight used or the weighted result, is returned and passed on to the check
// of a later line.
class Checker {
 public:
  explicit Checker(std::string_view separator) : separator_(separator) {}

  // Only records the problem and lets the caller go on, so one line can be reported for several
  // reasons. Where the rest could not be read, the methods return by themselves.
  void fail(const std::string& what, const std::string& line) {
    problems_.push_back(what + ": " + line);
  }
  // Moves the list out, so it can be called only on a checker that is given up, as the last step.
  std::vector<std::string> problems() && { return std::move(problems_); }
  std::string comma(std::string_view text) const { return withComma(text, separator_); }

  // The lines' form: none longer than 100 characters, none with the words of the machine's
  // number format, a line continued only after "+", ";" or "–", a note after a calculation.
  std::vector<Entry> entries(const std::vector<std::string>& lines) {
    static const std::string kForbidden[] = {"zweiersystem", "binär", "double"};
    std::vector<Entry> result;
    for (const std::string& line : lines) {
      if (characters(line) > 100) {
        fail("a line longer than 100 characters", line);
      }
      std::string lower = line;
      for (char& c : lower) {
        // Lowers the letters A to Z and leaves other bytes alone, so the bytes of an umlaut are
        // not torn apart. The words in the list must therefore be in lower case.
        c = static_cast<char>(c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c);
      }
      for (const std::string& word : kForbidden) {
        if (lower.find(word) != std::string::npos) {
          fail("the word \"" + word + "\"", line);
        }
      }
      if (line.starts_with("    ")) {
        // Exactly four blanks mark a continuation. With five, or with nothing to continue, the
        // line is reported and skipped, so that it does not spoil the entry before it.
        if (result.empty() || line.starts_with("     ")) {
          fail("a continued line without a line before, or indented otherwise", line);
          continue;
        }
        // A continuation belongs to what was read last: the newest note if there is one, otherwise
        // the calculation itself.
        std::string& last =
            result.back().notes.empty() ? result.back().line : result.back().notes.back();
        // Looks at the end of the text joined so far, before the new part is added; a calculation
        // broken twice is thus tested at both places.
        if (!(last.ends_with("+") || last.ends_with(";") || last.ends_with("–"))) {
          fail("a line broken elsewhere than after \"+\", \";\" or \"–\"", last);
        }
        // Replaces the indentation by one blank: "3 +" and "    4" become "3 + 4", the form the
        // patterns expect.
        last += " " + line.substr(4);
      } else if (line.starts_with("Hinweis: ")) {
        if (result.empty()) {
          fail("a note without a calculation before it", line);
          continue;
        }
        // Nine is the length of "Hinweis: ".
        result.back().notes.push_back(line.substr(9));
      } else if (line.empty() || line.front() == ' ') {
        fail("a blank or blank-led line", line);
      } else {
        result.push_back({line, {}});
      }
    }
    return result;
  }

  void noNotes(const Entry& entry) {
    for (const std::string& note : entry.notes) {
      fail("a note where none belongs: \"" + note + "\"", entry.line);
    }
  }

  // How an average line lists its marks.
  enum class Form { Single, Brackets, Sum, Unread };

  // "label: (a + b) : n = x", "label: a + … + z = s; s : n ≈ x" or "label: a : 1 = x": the
  // entered marks in order, their count and sum, "=" exactly when the quotient is the shown
  // number, else the shown number is its half-up rounding.
  Form averageLine(const Entry& entry, const std::string& label,
                   const std::vector<std::int32_t>& marks, const std::string& field) {
    // The first two patterns number their groups alike: label, marks, count, relation, value. The
    // third has the sum twice in between, as the total and as the number divided, and so needs a
    // branch of its own.
    static const std::regex single("^(.*): ([0-9]+) : ([0-9]+) (=|≈) " + kValue + "$");
    static const std::regex brackets("^(.*): \\(([0-9 +]+)\\) : ([0-9]+) (=|≈) " + kValue + "$");
    static const std::regex summed("^(.*): ([0-9 +]+) = ([0-9]+); ([0-9]+) : ([0-9]+) (=|≈) " +
                                   kValue + "$");
    const std::string& line = entry.line;
    noNotes(entry);
    std::smatch match;
    Form form = Form::Unread;
    std::string listedText, count, relation, shownText;
    if (std::regex_match(line, match, summed)) {
      form = Form::Sum;
      listedText = match[2];
      if (match[3] != match[4]) {
        fail("the sum is not the one divided", line);
      }
      count = match[5];
      relation = match[6];
      shownText = match[7];
    } else if (std::regex_match(line, match, brackets) || std::regex_match(line, match, single)) {
      // Both patterns end in the same groups, so the bracket in the line is enough to tell them
      // apart.
      form = line.find('(') != std::string::npos ? Form::Brackets : Form::Single;
      listedText = match[2];
      count = match[3];
      relation = match[4];
      shownText = match[5];
    }
    // An unread line returns here before any group is used; the match would have none to offer.
    if (form == Form::Unread || match[1] != label) {
      fail("not an average line of " + label, line);
      return Form::Unread;
    }
    std::vector<std::int32_t> listed;
    for (const std::string& mark : split(listedText, " + ")) {
      listed.push_back(std::stoi(mark));
    }
    if (listed != marks) {
      fail("the marks listed are not the entered ones in order", line);
    }
    // One mark stands alone, and brackets hold two to four. A sum of two to four marks passes
    // here, because it is right where the weighted line needs a fraction; the callers with a
    // weight check that afterwards.
    if ((form == Form::Single) != (marks.size() == 1) ||
        (form == Form::Brackets && marks.size() > 4)) {
      fail("many marks without their sum, or one in brackets", line);
    }
    if (std::stoul(count) != marks.size()) {
      fail("wrong count", line);
    }
    long sum = 0;
    for (const std::int32_t mark : marks) {
      sum += mark;
    }
    if (form == Form::Sum && std::stol(match[3]) != sum) {
      fail("wrong sum", line);
    }
    if (shownText != field) {
      fail("the average is not the field's " + field, line);
    }
    const Q exact = marks.empty() ? Q(0) : Q(sum, marks.size());
    const Q shown = *readDecimal(shownText);
    // Tests both directions at once: 27 : 8 is exactly 3,375 and needs "=", while 10 : 3 is shown
    // as 3,333 and needs "≈".
    if ((relation == "=") != (shown == exact)) {
      fail("\"=\" where the quotient is not exact, or \"≈\" where it is", line);
    }
    if (roundHalfUp(exact, 3) != shown) {
      fail("the shown average is not the quotient rounded half-up", line);
    }
    return form;
  }

  // "Wichtung der …: eingegeben „45“ – gerechnet mit 45 %": the typed text, and the percentage
  // written out exactly or, after "≈", rounded half-up to twelve decimals. Gives the percentage
  // as written and whether it is exact.
  std::pair<Q, bool> typedWeightLine(const Entry& entry, const std::string& label,
                                     const std::string& typed, const std::optional<Q>& exact) {
    static const std::regex pattern("^Wichtung der (.*): eingegeben „(.*)“ – gerechnet mit (≈ )?" +
                                    kNumber + " %$");
    const std::string& line = entry.line;
    noNotes(entry);
    std::smatch match;
    if (!std::regex_match(line, match, pattern) || match[1] != label) {
      fail("not the typed weight's line", line);
      return {Q(0), false};
    }
    if (match[2] != typed) {
      fail("the typed text is not the one typed", line);
    }
    const Q written = *readDecimal(match[4].str());
    const bool approximate = match[3].matched;
    // A weight without a known exact value can only be checked for its "≈". Returning false as the
    // second part makes weightedLine refuse "=" on its own line.
    if (!exact) {
      if (!approximate) {
        fail("a weight not known exactly written without \"≈\"", line);
      }
      return {written, false};
    }
    // The two sides must differ: "≈" together with an exact number is wrong, and so is a rounded
    // number without it.
    if (approximate == (written == *exact)) {
      fail("\"≈\" on the weight where it is exact, or none where it is rounded", line);
    }
    if (written != roundHalfUp(*exact, 12)) {
      fail("the weight is not the typed one rounded half-up", line);
    }
    return {written, !approximate};
  }

  // A value as a note places it against the boundary `grenze` ("11,97499…", "3,5", "knapp
  // unter 3,0625"): true of x, and enough to tell x's side.
  void checkBeside(const std::string& text, const Q& x, const Q& grenze, const std::string& what,
                   const std::string& line) {
    const Lage side = lage(x, grenze);
    // This wording is allowed only within 10^-18 of the boundary, must name the boundary itself
    // and must give the right side. Further away, ordinary digits can show the side.
    for (const std::string prefix : {"knapp unter ", "knapp über "}) {
      if (text.starts_with(prefix)) {
        const auto named = readDecimal(text.substr(prefix.size()));
        if (!named || *named != grenze ||
            side != (prefix == "knapp unter " ? Lage::Darunter : Lage::Darueber)) {
          fail("\"knapp\" at another point or on the wrong side for " + what, line);
        } else if ((x - grenze).abs() > Q(1, 1'000'000'000'000'000'000UL)) {
          fail("\"knapp\" for " + what + ", which its digits would show", line);
        }
        return;
      }
    }
    std::string digits = text;
    const std::string ellipsis = "…";
    const bool cut = digits.ends_with(ellipsis);
    if (cut) {
      digits.resize(digits.size() - ellipsis.size());
    }
    const auto low = readDecimal(digits);
    if (!low) {
      return fail("unreadable digits of " + what, line);
    }
    if (!cut) {
      if (*low != x) {
        fail("the digits of " + what + " are not its value", line);
      }
      return;
    }
    const Q unit = Q(1) / Q::powerOfTen(static_cast<unsigned long>(decimalsOf(digits)));
    // Cut digits leave the value strictly between them and one more unit of their last place.
    // "11,97499…" allows what lies between 11.97499 and 11.97500; a value equal to the written
    // digits would need no "…".
    if (!(*low < x && x < *low + unit)) {
      fail("the digits of " + what + " are not its first digits", line);
    }
    // The whole range left open by the cut must lie on one side. Below the boundary 11.975,
    // "11,97499…" is enough, whereas "11,97…" could reach up to 11.98 and is refused. A value on
    // the boundary cannot be written with "…", as cut digits never say that it is hit exactly.
    if (side == Lage::Genau || (side == Lage::Darunter ? *low + unit > grenze : *low <= grenze)) {
      fail(
          "the digits of " + what + " do not tell its side of " + std::to_string(grenze.toDouble()),
          line);
    }
  }

  // "genau gerechnet 3,2925; der Rechner hat 3,292499… und rundet ab", "genau gerechnet
  // 12,8848; das wird abgerundet", "der Rechner hat … und rundet auf": why `shown` is the
  // rounding it is at `grenze`. Nothing when the note is of another kind.
  bool roundingNote(const std::string& note, const std::string& line, const Q& shown,
                    const Q& grenze, const std::optional<Q>& exact, const Q& binary) {
    // The groups are: 1 the exact value, 2 the verb when it stands alone, 3 and 4 the computer's
    // value and its verb after the exact one, 5 and 6 the same without an exact value.
    static const std::regex pattern("^(?:genau gerechnet " + kBeside +
                                    "(?:; das wird (abgerundet|aufgerundet)|; der Rechner hat " +
                                    kBeside + " und rundet (ab|auf))|der Rechner hat " + kBeside +
                                    " und rundet (ab|auf))$");
    std::smatch match;
    if (!std::regex_match(note, match, pattern)) {
      // False means "another kind of note" and leaves no problem behind, so the caller can judge
      // the note itself. True means the note was of this kind, even if problems were found in it.
      return false;
    }
    // The rounded value lies below the boundary exactly when it came from rounding down: 3.292
    // against 3.2925.
    const bool down = shown < grenze;
    const std::string verb = match[2].matched   ? match[2].str()
                             : match[4].matched ? match[4].str()
                                                : match[6].str();
    if ((verb == "ab" || verb == "abgerundet") != down) {
      fail("rounding down said for up, or up for down", line);
    }
    if (match[1].matched) {
      if (!exact) {
        fail("a claim about the exact value, which is not known", line);
        return true;
      }
      checkBeside(match[1], *exact, grenze, "the exact value", line);
      // The short form with one verb is right only if both values lie alike against the boundary;
      // otherwise the reader has to be told the computer's value as well.
      if ((lage(*exact, grenze) == lage(binary, grenze)) != match[2].matched) {
        fail(
            "the computer's value said apart where it lies like the exact one, or not said "
            "where it does not",
            line);
      }
      // The exact value must lie on the side the rounding went to. Lying on the boundary is
      // allowed for rounding up only, since a half goes up.
      if (match[2].matched && lage(*exact, grenze) != (down ? Lage::Darunter : Lage::Darueber) &&
          !(lage(*exact, grenze) == Lage::Genau && !down)) {
        fail("the exact value does not round that way", line);
      }
    } else if (exact) {
      fail("the exact value left out", line);
    }
    // Without the verb of the short form, the note names the computer's value, in group 3 after
    // the exact value or in group 5 alone.
    if (!match[2].matched) {
      const std::string computer = match[3].matched ? match[3].str() : match[5].str();
      checkBeside(computer, binary, grenze, "the computer's value", line);
      // The texts round the computer's value's 18 significant digits: within 10^-16 of the
      // boundary it counts as on it.
      const Lage side = (binary - grenze).abs() < Q(1, 10'000'000'000'000'000UL)
                            ? Lage::Genau
                            : lage(binary, grenze);
      // On the boundary both directions are accepted here; off it, the side must fit the verb.
      if (side != Lage::Genau && (side == Lage::Darunter) != down) {
        fail("the computer's value does not round that way", line);
      }
    }
    return true;
  }

  // What the weighted line states, for the line after it.
  struct Weighted {
    std::string result;  // the value with three decimals
    // Worked out from the printed numbers, rounded averages included, and not from the marks.
    // wholeMarkLine uses it to see whether a reader who recalculates ends on the same side.
    Q stated;            // the line's left side, from its numbers
    // True if at least one average stands in the line with rounded decimals; only then do the
    // callers pass `stated` on.
    bool roundedTerms = false;
    bool firstFraction = false;
    bool secondFraction = false;
  };

  // One term of the weighted line: the exam's points, a field's average, or the fraction of the
  // marks. Gives its value and whether that is exact.
  std::pair<Q, bool> term(const std::string& text, const std::string& line, const Q& exact,
                          const std::string& field, const std::string& fraction) {
    // A fraction is compared as text with the sum over the count, so an unreduced "6/4" must
    // appear just like that. The exam passes an empty fraction, so for it each fraction is
    // reported.
    if (text.find('/') != std::string::npos) {
      if (text != fraction) {
        fail("a fraction that is not the sum over the count", line);
      }
      return {exact, true};
    }
    if (text != field) {
      fail("a term that is not its field's " + field, line);
    }
    const Q value = *readDecimal(text);
    // The field's decimals count as exact only if they equal the average: 3,375 for 27/8 does,
    // 3,333 for 10/3 does not.
    return {value, value == exact};
  }

  Weighted weightedLine(const Entry& entry, const Q& firstExact, const std::string& firstField,
                        const std::string& firstFraction, const Q& secondExact,
                        const std::string& secondField, const std::string& secondFraction,
                        const std::pair<Q, bool>& weight, const std::optional<Q>& exact,
                        double binaryValue, const std::string& field, bool punkte) {
    // The groups are: 1 and 2 the first term and its percentage, 3 and 4 the second, 5 the
    // relation, 6 the result.
    static const std::regex pattern("^Durchschnitt: " + kTerm + " · " + kNumber + " % \\+ " +
                                    kTerm + " · " + kNumber + " % (=|≈) " + kValue + "$");
    const std::string& line = entry.line;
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
    // The first percentage must be the one used, in its written form, and the two must add up to
    // exactly 100.
    if (p != weight.first || p + q != Q(100)) {
      fail("the weights are not the one used and its rest", line);
    }
    weighted.result = match[6];
    // For 3,000 · 40 % + 2,500 · 60 % this is (120 + 150) / 100 = 2.7.
    weighted.stated = (first * p + second * q) / Q(100);
    weighted.firstFraction = match[1].str().find('/') != std::string::npos;
    weighted.secondFraction = match[3].str().find('/') != std::string::npos;
    weighted.roundedTerms = !firstExactShown || !secondExactShown;
    const Q result = *readDecimal(weighted.result);
    const Q binary = Q::ofDouble(binaryValue);
    const bool everyNumberExact = firstExactShown && secondExactShown && weight.second;
    // "=" needs both terms and the weight to be exact and the left side to equal the result with
    // its three decimals. One rounded number is enough to demand "≈", even if the equation happens
    // to hold.
    if ((match[5] == "=") != (everyNumberExact && weighted.stated == result)) {
      fail("\"=\" is not exactly where every number is exact and the equation holds", line);
    }
    // The texts round the binary value's 18 significant digits: a value within 10^-16 of a
    // half-way point counts as on it.
    if ((binary - result).abs() > halfUnit(3) + Q(1, 1'000'000'000'000'000L)) {
      fail("the result is not the computer's value rounded", line);
    }

    // A fraction stands exactly where the fields' rounded averages would decide the whole mark
    // otherwise: another mark, or the other side of a half-way mark.
    const Q firstShown = firstField.empty() ? firstExact : *readDecimal(firstField);
    // What a reader would get from the averages shown in the fields; the question is whether that
    // leads to the same mark.
    const Q withFields = (firstShown * p + *readDecimal(secondField) * q) / Q(100);
    const bool fieldsRounded = firstShown != firstExact || *readDecimal(secondField) != secondExact;
    // The exact value decides if it is known; otherwise the computer's value takes its place.
    const Q target = exact ? *exact : binary;
    const Q twice = result * Q(2);
    const bool half = twice.isWhole() && twice.toLong() % 2 != 0;
    // Averages 8/3 and 43/18 with 40 % for the first give exactly 2.5. The fields show 2,667 and
    // 2,389, which give 2.5002: still 2,500 after rounding, but above the half instead of on it,
    // so the fractions are needed.
    const bool fractionsNeeded =
        fieldsRounded && (wholeDecision(roundHalfUp(withFields, 3)) != wholeDecision(result) ||
                          (half && lage(withFields, result) != lage(target, result)));
    const bool fractionsUsed = weighted.firstFraction || weighted.secondFraction;
    if (fractionsUsed != fractionsNeeded) {
      fail("a fraction where the rounded averages decide the same, or none where they do not",
           line);
    }
    // Once one fraction is used, each average that the fields round must be a fraction too. An
    // average that its decimals give exactly may stay as it is.
    if (fractionsUsed && ((weighted.firstFraction && firstFraction.empty()) ||
                          (!weighted.firstFraction && firstShown != firstExact) ||
                          (!weighted.secondFraction && *readDecimal(secondField) != secondExact))) {
      fail("not every rounded average written as its fraction", line);
    }

    const std::string noun = punkte ? "die Punkte" : "die Note";
    // Stays empty if the line has no fraction, and an empty text is not searched for among the
    // notes.
    std::string fractionNote;
    if (weighted.firstFraction && weighted.secondFraction) {
      fractionNote = "mit den ungerundeten Durchschnitten " + match[1].str() + " und " +
                     match[3].str() + " gerechnet; sie entscheiden " + noun;
    } else if (fractionsUsed) {
      fractionNote = "mit dem ungerundeten Durchschnitt " +
                     (weighted.firstFraction ? match[1] : match[3]).str() +
                     " gerechnet; er entscheidet " + noun;
    }
    static const std::regex deviation("^ungerundet gerechnet; mit den gerundeten Zahlen (≈ )?" +
                                      kValue + "( – dieselbe Note| – dieselben Punkte)?$");
    const Q statedShown = roundHalfUp(weighted.stated, 3);
    // True where the exact value and the computer's value fall on different sides of a rounding
    // point: 3.2925 goes up to 3.293, but a computer's value just below it gives 3.292.
    const bool resultBeside = exact && roundHalfUp(*exact, 3) != result;
    // The rounding point between the result and the exact value. With the result 3.292 and the
    // exact value 3.2925 it is 3.292 + 0.0005; an exact value below the result puts it half a unit
    // under the result.
    const Q resultGrenze = result + (exact && *exact > result ? halfUnit(3) : Q(0) - halfUnit(3));
    bool saidFractions = false;
    bool saidDeviation = false;
    bool saidResultRounding = false;
    bool saidField = false;
    bool saidFieldRounding = false;
    std::optional<Q> fieldShown;
    std::smatch noteMatch;
    // Each note is tried against the known kinds, and the flags remember which were found. After
    // the loop each flag is compared with whether that note was needed, so a missing note is
    // noticed as well as a needless one.
    for (const std::string& note : entry.notes) {
      if (!fractionNote.empty() && note == fractionNote) {
        saidFractions = true;
      } else if (std::regex_match(note, noteMatch, deviation)) {
        saidDeviation = true;
        const Q said = *readDecimal(noteMatch[2].str());
        // Here "≈" must stand exactly when the number differs from what the line's numbers give.
        if (said != statedShown || noteMatch[1].matched == (said == weighted.stated)) {
          fail("not what the line's numbers give, with \"≈\" where it is rounded", line);
        }
        if (said == result) {
          fail("a note on a difference where there is none", line);
        }
        const std::string same = punkte ? " – dieselben Punkte" : " – dieselbe Note";
        // The addition about the same mark must name the page's own unit and must stand exactly
        // when both values lead to the same decision.
        if ((noteMatch[3].matched && noteMatch[3] != same) ||
            noteMatch[3].matched != (wholeDecision(said) == wholeDecision(result))) {
          fail("the whole mark said to stay where it changes, or not said where it stays", line);
        }
      } else if (note.starts_with("im Feld: ")) {
        saidField = true;
        fieldShown = fieldNote(note, line, field);
      } else if (note.starts_with("für das Feld: ")) {
        saidFieldRounding = true;
        // The rounding can only be judged against the field's value, which fieldNote sets; the
        // note "im Feld" must therefore come first.
        if (!fieldShown) {
          fail("the field's rounding before the field", line);
          continue;
        }
        // The field need not be the three-decimal result rounded again: a computer's value of
        // 11.97499… gives the result 11,975 but the field 11,97, while 11.975 itself would go up
        // to 11.98.
        const bool resultElsewhere = roundHalfUp(result, 2) != *fieldShown;
        if (!resultElsewhere && !exact) {
          fail("the field's rounding explained where it needs nothing", line);
          continue;
        }
        const Q reference = resultElsewhere ? result : *exact;
        // The point half a hundredth from the field's value on the side of the reference: for the
        // field 11,97 and the result 11,975 it is 11.975.
        const Q grenze = *fieldShown + (*fieldShown < reference ? halfUnit(2) : Q(0) - halfUnit(2));
        if (!roundingNote(note.substr(std::string("für das Feld: ").size()), line, *fieldShown,
                          grenze, exact, binary)) {
          fail("no reason for the field's rounding", line);
        }
      } else if (roundingNote(note, line, result, resultGrenze, exact, binary)) {
        saidResultRounding = true;
      } else {
        fail("a note that says nothing checkable: \"" + note + "\"", line);
      }
    }
    if (saidFractions != fractionsUsed) {
      fail("unrounded averages used without saying so, or said without using them", line);
    }
    if (saidResultRounding != resultBeside) {
      fail("the exact value's other rounding not explained, or explained needlessly", line);
    }
    // If the line's numbers round like the exact value, the note on the result's rounding has
    // already explained the difference, and a second note would be needless.
    const bool deviationExplained =
        resultBeside && roundHalfUp(*exact, 3) == statedShown && saidResultRounding;
    if (saidDeviation != (statedShown != result && !deviationExplained)) {
      fail("what the line's numbers give is not said, or said needlessly", line);
    }
    if (saidField != (weighted.result != field)) {
      fail("the field's other text not said, or said needlessly", line);
    }
    if (fieldShown) {
      // A reason is due if either the three-decimal result or the exact value, rounded to two
      // decimals, differs from what the field shows.
      const bool needsReason =
          roundHalfUp(result, 2) != *fieldShown || (exact && roundHalfUp(*exact, 2) != *fieldShown);
      if (needsReason != saidFieldRounding) {
        fail("the field's rounding not explained, or explained needlessly", line);
      }
    }
    return weighted;
  }

  // "im Feld: 12,38 (ab 10 Punkten nur zwei Nachkommastellen)": the field's text without its
  // padding zero. Gives the value shown.
  std::optional<Q> fieldNote(const std::string& note, const std::string& line,
                             const std::string& field) {
    static const std::regex pattern(
        "^im Feld: ([0-9]+,[0-9]{2}) \\(ab 10 Punkten nur zwei Nachkommastellen\\)$");
    std::smatch match;
    if (!std::regex_match(note, match, pattern)) {
      fail("not the field's note", line);
      return std::nullopt;
    }
    const Q shown = *readDecimal(match[1].str());
    // "12,38" with a "0" behind it must be the field's text "12,380", and the value must be at
    // least 10.
    if (match[1].str() + "0" != field || shown < Q(10)) {
      fail("\"im Feld\" is not the field's " + field + " without its padding zero", line);
    }
    return shown;
  }

  // "Note: 3,375 wird zu 3", "Punkte: 7,500 liegt genau zwischen 07 und 08: 07 oder 08", with
  // the notes a half-way point needs.
  void wholeMarkLine(const Entry& entry, const std::string& label, const std::string& value,
                     const std::optional<Q>& exact, double binaryValue, const std::string& field,
                     bool punkte, const std::optional<Q>& stated) {
    // The groups are: 1 the label, 2 the value, 3 the single mark, 4 and 5 the marks on either
    // side, 6 the pair joined by "oder". Group 6 tells a tie from a single mark.
    static const std::regex pattern(
        "^(Note|Punkte): " + kValue +
        " (?:wird zu ([0-9]+)|liegt genau zwischen ([0-9]+) und ([0-9]+): ([0-9]+ oder [0-9]+))$");
    const std::string& line = entry.line;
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
    // Points below ten get a leading zero, so 7 is "07" on the points page and "7" on the grade
    // page.
    const auto markText = [&](long mark) {
      std::string text = std::to_string(mark);
      return punkte && mark < 10 ? "0" + text : text;
    };
    const Q shown = *readDecimal(match[2].str());
    const Q binary = Q::ofDouble(binaryValue);
    const Q twice = shown * Q(2);
    if (!twice.isWhole() || twice.toLong() % 2 == 0) {
      // No half-way point: the nearest whole mark, no tie, nothing to explain.
      if (tie || !entry.notes.empty() || match[3] != markText(roundHalfUp(shown, 0).toLong())) {
        fail("not the nearest whole mark, or a note where none is needed", line);
      }
      return;
    }
    const Q grenze = shown;
    // The whole mark below the half: 7 for 7.5. The one above is always lower + 1.
    const long lower = grenze.floor().toLong();
    const Lage binaer = lage(binary, grenze);
    // Two marks are offered from 1,5 up to 5,5 for grades and up to 14,5 for points. 0,5 lies
    // outside and has one result.
    const bool tieRange = lower >= 1 && lower <= (punkte ? 14 : 5);
    // The computer's value decides: if it is only a little off the half, there is no tie, even
    // when the exact value lies on it.
    const bool tieByRule = binaer == Lage::Genau && tieRange;
    if (tie != tieByRule) {
      fail("a tie where the rules give none, or none where they give one", line);
    }
    if (tie && (match[4] != markText(lower) || match[5] != markText(lower + 1) ||
                match[6] != markText(lower) + " oder " + markText(lower + 1))) {
      fail("the tie names other marks", line);
    }
    // Below the half the lower mark counts, above it the upper one. A value on the half that gives
    // no tie goes up too, so 0,500 becomes 01.
    if (!tie && match[3] != markText(binaer == Lage::Darunter ? lower : lower + 1)) {
      fail("the mark is not the computer's value's", line);
    }
    // Nothing needs saying when the exact and the computer's value both lie on the half, as the
    // line itself says that. If the exact value is unknown, the computer's value alone decides.
    const bool needsPosition = exact
                                   ? !(lage(*exact, grenze) == Lage::Genau && binaer == Lage::Genau)
                                   : binaer != Lage::Genau;
    // The groups are: 1 the exact value, 2 and 3 the two marks it would give, 4 the mark if both
    // values lie alike, 5 and 6 the computer's value and its mark after the exact one, 7 and 8 the
    // same alone.
    static const std::regex position("^(?:genau gerechnet " + kBeside +
                                     "(?: \\(([0-9]+) oder ([0-9]+)\\))?(?:; das gibt " + kMarks +
                                     "|; der Rechner hat " + kBeside + " und gibt " + kMarks +
                                     ")|der Rechner hat " + kBeside + " und gibt " + kMarks + ")$");
    static const std::regex roundUp(
        "^bei ([0-9]+,5) wird immer aufgerundet; es gibt kein „([0-9]+) "
        "oder ([0-9]+)“$");
    bool saidPosition = false;
    bool saidRoundUp = false;
    std::smatch noteMatch;
    for (const std::string& note : entry.notes) {
      if (std::regex_match(note, noteMatch, roundUp)) {
        saidRoundUp = true;
        if (*readDecimal(noteMatch[1].str()) != grenze || noteMatch[2] != markText(lower) ||
            noteMatch[3] != markText(lower + 1)) {
          fail("the rounding up names another value or other marks", line);
        }
      } else if (std::regex_match(note, noteMatch, position)) {
        saidPosition = true;
        const std::string given = noteMatch[4].matched   ? noteMatch[4].str()
                                  : noteMatch[6].matched ? noteMatch[6].str()
                                                         : noteMatch[8].str();
        if (given != field) {
          fail("the note gives another mark than the field's " + field, line);
        }
        if (noteMatch[1].matched) {
          if (!exact) {
            fail("a claim about the exact value, which is not known", line);
            continue;
          }
          checkBeside(noteMatch[1], *exact, grenze, "the exact value", line);
          // An exact half would leave two marks open. If the computer's value lies beside it and
          // settles on one, the note has to name both marks in brackets, so that the reader sees
          // what was decided.
          const bool bothMarks = lage(*exact, grenze) == Lage::Genau && tieRange;
          if (noteMatch[2].matched != (bothMarks && !noteMatch[4].matched) ||
              (noteMatch[2].matched &&
               (noteMatch[2] != markText(lower) || noteMatch[3] != markText(lower + 1)))) {
            fail("the two marks of an exact half not named, or named wrongly", line);
          }
          if (noteMatch[4].matched != (lage(*exact, grenze) == binaer)) {
            fail(
                "the computer's value said apart where it lies like the exact one, or not said "
                "where it does not",
                line);
          }
        } else if (exact) {
          fail("the exact value left out", line);
        }
        // Group 4 is the form for values that lie alike; without it the computer's value stands in
        // group 5 or 7 and is checked against the same half.
        if (!noteMatch[4].matched) {
          checkBeside(noteMatch[5].matched ? noteMatch[5] : noteMatch[7], binary, grenze,
                      "the computer's value", line);
        }
      } else {
        fail("a note that says nothing checkable: \"" + note + "\"", line);
      }
    }
    if (saidPosition != needsPosition) {
      fail("where the value lies against " + value + " is not said, or said needlessly", line);
    }
    // This note belongs to an exact half outside the range for ties, where "oder" might be
    // expected but a single mark is given.
    if (saidRoundUp != (!tie && binaer == Lage::Genau)) {
      fail("the rounding up of an exact half is not said, or said needlessly", line);
    }
    // Recomputed from the shown numbers of the line before, the value lies on the same side.
    if (stated && exact && lage(*stated, grenze) != lage(*exact, grenze)) {
      fail("the numbers of the line before put the value on the other side", line);
    }
  }

 private:
  // A copy, so the checker does not depend on how long the caller's text lives.
  std::string separator_;
  std::vector<std::string> problems_;
};

// Reads the marks with the page's own reader and keeps their order. Fields that give no mark are
// skipped, so the size of the result is the count to divide by. `count` limits the reading to the
// first fields, as for the chosen number of class tests, and must not exceed N.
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

// Deliberately not reduced: six points in four marks are "6/4", so both numbers can be found again
// on the average line.
std::string fractionText(const std::vector<std::int32_t>& marks) {
  return std::to_string(sumOf(marks)) + "/" + std::to_string(marks.size());
}

// The marks must not be empty, as their number is the denominator.
Q averageOf(const std::vector<std::int32_t>& marks) {
  return Q(sumOf(marks), marks.size());
}

// The decimal value first * p % + second * (100 - p) %.
std::optional<Q> exactWeighted(const Q& first, const Q& second, const std::optional<Q>& percent) {
  if (!percent) {
    return std::nullopt;
  }
  // With 3, 2.5 and 40 percent: (120 + 150) / 100 = 2.7, without rounding at any step.
  return (first * *percent + second * (Q(100) - *percent)) / Q(100);
}

std::vector<std::string> commaLines(const Checker& checker,
                                    const std::vector<std::string>& zeilen) {
  std::vector<std::string> lines;
  for (const std::string& zeile : zeilen) {
    lines.push_back(checker.comma(zeile));
  }
  return lines;
}

}  // namespace

// Rebuilds the exact averages and the exact weighted value from the entered texts and checks the
// lines from top to bottom against them and against the computed result. Each return hands over
// the problems found so far, so an empty list means that no check objected.
std::vector<std::string> checkNotenW(const NotenWEingabe& eingabe, const NotenWErgebnis& ergebnis,
                                     const std::vector<std::string>& zeilen,
                                     std::string_view separator) {
  Checker checker(separator);
  const std::vector<Entry> lines = checker.entries(commaLines(checker, zeilen));
  // After an error there must be no calculation at all, and the input is not read any further,
  // since it may not hold usable marks.
  if (ergebnis.hatFehler()) {
    if (!zeilen.empty()) {
      checker.fail("a Rechenweg after an error", zeilen.front());
    }
    return std::move(checker).problems();
  }
  const int n = eingabe.anzahlKlassenarbeiten;
  const std::vector<std::int32_t> sonstige = enteredMarks(eingabe.sonstigeNoten, NoteAusText);
  const std::string l = checker.comma(trimmed(ergebnis.lDurchschnitt));
  const std::string note = trimmed(ergebnis.note);
  if (n == 0) {
    if (lines.size() != 3 ||
        lines[0].line != "Klassenarbeiten: keine – die sonstigen Leistungen zählen allein") {
      checker.fail("not the three calculations of a page without class tests",
                   lines.empty() ? "" : lines[0].line);
      return std::move(checker).problems();
    }
    checker.noNotes(lines[0]);
    checker.averageLine(lines[1], "sonstige Leistungen", sonstige, l);
    // Without class tests the average of the other marks is the value to be rounded, so its field
    // text, exact fraction and double go straight into the check of the mark. There is no weighted
    // line whose numbers could be recalculated.
    checker.wholeMarkLine(lines[2], "Note", l, averageOf(sonstige), ergebnis.sonstigeMittel.wert,
                          note, false, std::nullopt);
    return std::move(checker).problems();
  }
  const bool typed = eingabe.wichtung == KlassenarbeitWichtung::Andere;
  // A typed weight adds a line at the front; the other four are both averages, the weighted line
  // and the mark. The number is tested first, because the lines are then reached by index.
  if (lines.size() != (typed ? 5u : 4u)) {
    checker.fail("not the calculations of a weighted grade page",
                 lines.empty() ? "" : lines[0].line);
    return std::move(checker).problems();
  }
  std::optional<Q> percent;
  std::pair<Q, bool> weight;
  if (typed) {
    percent = typedPercent(checker.comma(eingabe.wichtungText));
    weight = checker.typedWeightLine(lines[0], "Klassenarbeiten",
                                     checker.comma(eingabe.wichtungText), percent);
  } else {
    // Indexed by the enumerator's value, so this list has to follow the order of
    // KlassenarbeitWichtung. Andere is handled in the branch above and never used as an index.
    constexpr int kFixed[] = {20, 25, 30, 35, 40};
    percent = Q(kFixed[static_cast<int>(eingabe.wichtung)]);
    weight = {*percent, true};
  }
  // Moves the indices below past the line of a typed weight.
  const std::size_t at = typed ? 1 : 0;
  const std::vector<std::int32_t> klassenarbeiten =
      enteredMarks(eingabe.klassenarbeiten, NoteAusText, static_cast<std::size_t>(n));
  const std::string k = checker.comma(trimmed(ergebnis.kDurchschnitt));
  const auto kForm = checker.averageLine(lines[at], "Klassenarbeiten", klassenarbeiten, k);
  const auto lForm = checker.averageLine(lines[at + 1], "sonstige Leistungen", sonstige, l);
  const std::optional<Q> exact =
      exactWeighted(averageOf(klassenarbeiten), averageOf(sonstige), percent);
  // If the result holds no weighted value, 0.0 is used, and weightedLine compares that with the
  // printed number.
  const double binary = ergebnis.gewichtet ? ergebnis.gewichtet->wert : 0.0;
  const std::string field = checker.comma(trimmed(ergebnis.notenDurchschnitt));
  const Checker::Weighted weighted = checker.weightedLine(
      lines[at + 2], averageOf(klassenarbeiten), k, fractionText(klassenarbeiten),
      averageOf(sonstige), l, fractionText(sonstige), weight, exact, binary, field, false);
  // A fraction stands beside its sum: the average line above it adds the marks up.
  if ((weighted.firstFraction && kForm != Checker::Form::Sum) ||
      (weighted.secondFraction && lForm != Checker::Form::Sum)) {
    checker.fail("a fraction whose sum is not on the average line", lines[at + 2].line);
  }
  // Two to four marks belong in brackets; their sum is written out only if the weighted line takes
  // it up as a fraction.
  if ((!weighted.firstFraction && kForm == Checker::Form::Sum && klassenarbeiten.size() <= 4) ||
      (!weighted.secondFraction && lForm == Checker::Form::Sum && sonstige.size() <= 4)) {
    checker.fail("a few marks summed where no fraction needs the sum", lines[at + 2].line);
  }
  // The result printed on the weighted line is carried over as the value this line must start
  // from. The recalculated value is handed on only if an average was rounded there.
  checker.wholeMarkLine(lines[at + 3], "Note", weighted.result, exact, binary, note, false,
                        weighted.roundedTerms ? std::optional<Q>(weighted.stated) : std::nullopt);
  return std::move(checker).problems();
}

// Works like checkNotenW, with a single exam in place of the class tests: its points are a whole
// number and thus exact, so no average line and no fraction belong to it.
std::vector<std::string> checkPunkteW(const PunkteWEingabe& eingabe,
                                      const PunkteWErgebnis& ergebnis,
                                      const std::vector<std::string>& zeilen,
                                      std::string_view separator) {
  Checker checker(separator);
  const std::vector<Entry> lines = checker.entries(commaLines(checker, zeilen));
  if (ergebnis.hatFehler()) {
    if (!zeilen.empty()) {
      checker.fail("a Rechenweg after an error", zeilen.front());
    }
    return std::move(checker).problems();
  }
  const bool typed = eingabe.wichtung == KlausurWichtung::Andere;
  if (lines.size() != (typed ? 5u : 4u)) {
    checker.fail("not the calculations of a weighted points page",
                 lines.empty() ? "" : lines[0].line);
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
  // Read without a test for "nothing", which relies on the result having no error.
  const std::int32_t klausur = *PunkteAusText(eingabe.klausur);
  // One point takes the singular "Punkt"; 0 and the numbers from 2 on take "Punkte".
  if (lines[at].line !=
      "Klausur: " + std::to_string(klausur) + (klausur == 1 ? " Punkt" : " Punkte")) {
    checker.fail("not the exam's points", lines[at].line);
  }
  checker.noNotes(lines[at]);
  const std::vector<std::int32_t> sonstige = enteredMarks(eingabe.sonstigePunkte, PunkteAusText);
  const std::string p = checker.comma(trimmed(ergebnis.pDurchschnitt));
  const auto pForm = checker.averageLine(lines[at + 1], "sonstige Leistungen", sonstige, p);
  const std::optional<Q> exact = exactWeighted(Q(klausur), averageOf(sonstige), percent);
  const double binary = ergebnis.gewichtet.wert;
  const std::string field = checker.comma(trimmed(ergebnis.punkteDurchschnitt));
  // The exam's points stand in the line as a plain whole number without a leading zero, and the
  // empty fraction says that none is allowed for them.
  const Checker::Weighted weighted = checker.weightedLine(
      lines[at + 2], Q(klausur), std::to_string(klausur), "", averageOf(sonstige), p,
      fractionText(sonstige), weight, exact, binary, field, true);
  if ((weighted.secondFraction && pForm != Checker::Form::Sum) ||
      (!weighted.secondFraction && pForm == Checker::Form::Sum && sonstige.size() <= 4)) {
    checker.fail("a fraction without its sum, or a few marks summed for none", lines[at + 2].line);
  }
  checker.wholeMarkLine(lines[at + 3], "Punkte", weighted.result, exact, binary,
                        trimmed(ergebnis.punkte), true,
                        weighted.roundedTerms ? std::optional<Q>(weighted.stated) : std::nullopt);
  return std::move(checker).problems();
}

// An average page has no weight and no whole mark, so the single average line is the whole
// Rechenweg.
std::vector<std::string> checkDurchschnitt(
    const std::array<std::string, kDurchschnittFelder>& texte, bool punkte,
    const DurchschnittErgebnis& ergebnis, const std::vector<std::string>& zeilen,
    std::string_view separator) {
  Checker checker(separator);
  const std::vector<Entry> lines = checker.entries(commaLines(checker, zeilen));
  if (ergebnis.hatFehler()) {
    if (!zeilen.empty()) {
      checker.fail("a Rechenweg after an error", zeilen.front());
    }
    return std::move(checker).problems();
  }
  if (lines.size() != 1) {
    checker.fail("not the one calculation of an average page", lines.empty() ? "" : lines[0].line);
    return std::move(checker).problems();
  }
  // The page's kind decides only how the fields are read. The form of the line needs no further
  // check here, since no weighted line follows that could take up the sum.
  checker.averageLine(
      lines[0], "Durchschnitt",
      punkte ? enteredMarks(texte, PunkteAusText) : enteredMarks(texte, NoteAusText),
      checker.comma(trimmed(ergebnis.text)));
  return std::move(checker).problems();
}

}  // namespace ferolim::test
