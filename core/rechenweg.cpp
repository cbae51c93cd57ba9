// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/rechenweg.h"

#include <algorithm>
#include <cstdint>
#include <optional>

#include "core/decimal_number.h"
#include "core/exact_fraction.h"
#include "core/result_texts.h"
#include "core/tokens.h"

namespace ferolim {

namespace {

constexpr std::string_view kGleich = "=";
constexpr std::string_view kUngefaehr = "\u2248";  // ≈
constexpr std::string_view kMal = " \u00B7 ";      // ·

std::string_view withoutLeadingBlanks(std::string_view text) {
  text.remove_prefix(std::min(text.find_first_not_of(' '), text.size()));
  return text;
}

// The number a text of digits spells ("07" is 7); it stops at the first other character.
std::int64_t wholeNumber(std::string_view digits) {
  std::int64_t value = 0;
  for (std::size_t i = 0; i < digits.size() && digits[i] >= '0' && digits[i] <= '9'; ++i) {
    value = value * 10 + (digits[i] - '0');
  }
  return value;
}

std::int64_t powerOfTen(int exponent) {
  std::int64_t power = 1;
  while (exponent-- > 0) {
    power *= 10;
  }
  return power;
}

// A percentage as a decimal number: scaled / 10^decimals. `exact` is false when the typed number
// has more decimals than are written out; it is then rounded half-up to that many.
struct Prozent {
  std::int64_t scaled = 0;
  int decimals = 0;
  bool exact = true;

  std::int64_t hundred() const { return 100 * powerOfTen(decimals); }
  Prozent rest() const { return {hundred() - scaled, decimals, exact}; }
};

constexpr int kMostDecimals = 12;  // keeps every product of the weighted line within 64 bits

Prozent trimmed(Prozent prozent) {
  while (prozent.decimals > 0 && prozent.scaled % 10 == 0) {
    prozent.scaled /= 10;
    --prozent.decimals;
  }
  return prozent;
}

// The percentage of a weight as it is written out, with at most kMostDecimals decimals; nothing
// for a percentage outside 0 to 100 %.
std::optional<Prozent> writtenPercentage(const DecimalNumber& number) {
  std::string digits = number.digits;
  std::int64_t power = number.power;
  while (!digits.empty() && digits.back() == '0') {
    digits.pop_back();
    ++power;
  }
  if (digits.empty()) {
    return Prozent{};  // 0, also when typed as "-0" or ","
  }
  const bool exact = power >= -kMostDecimals;
  Prozent prozent{0, exact ? static_cast<int>(power < 0 ? -power : 0) : kMostDecimals, exact};
  // scaled = digits * 10^shift, rounded half-up when shift drops digits.
  const std::int64_t shift = power + prozent.decimals;
  constexpr std::size_t kMostDigits = 17;  // a weight of 100 % with 12 decimals has 15
  const auto length = static_cast<std::int64_t>(digits.size());
  if (shift >= 0) {
    if (length + shift > static_cast<std::int64_t>(kMostDigits)) {
      return std::nullopt;
    }
    digits.append(static_cast<std::size_t>(shift), '0');
  } else {
    const std::int64_t kept = length + shift;
    if (kept > static_cast<std::int64_t>(kMostDigits)) {
      return std::nullopt;
    }
    const bool roundUp = kept >= 0 && digits[static_cast<std::size_t>(kept)] >= '5';
    digits = kept > 0 ? digits.substr(0, static_cast<std::size_t>(kept)) : std::string();
    prozent.scaled = roundUp ? 1 : 0;  // added below
  }
  prozent.scaled += wholeNumber(digits);
  // A weight the page accepts lies between 0 and 100 %.
  if ((number.negative && prozent.scaled != 0) || prozent.scaled > prozent.hundred()) {
    return std::nullopt;
  }
  return trimmed(prozent);
}

std::string prozentText(const Prozent& prozent, std::string_view decimalSeparator) {
  std::string digits = std::to_string(prozent.scaled);
  if (prozent.decimals == 0) {
    return digits + " %";
  }
  const auto decimals = static_cast<std::size_t>(prozent.decimals);
  if (digits.size() <= decimals) {
    digits.insert(0, decimals + 1 - digits.size(), '0');
  }
  std::string text = digits.substr(0, digits.size() - decimals);
  text += separatorOrPoint(decimalSeparator);
  text += digits.substr(digits.size() - decimals);
  return text + " %";
}

// --- exact numbers and how a line writes them -------------------------------------------------

ExactFraction unitsOf(const std::string& digits, int decimals) {
  DecimalNumber number;
  number.digits = digits;
  number.power = -decimals;
  return *ExactFraction::ofDecimal(number);
}

ExactFraction percentValue(const Prozent& prozent) {
  return {static_cast<std::uint64_t>(prozent.scaled),
          Natural::powerOfTen(static_cast<std::uint32_t>(prozent.decimals))};
}

// One unit of the last of `decimals` decimals, and half of it.
ExactFraction unit(int decimals) {
  return {1, Natural::powerOfTen(static_cast<std::uint32_t>(decimals))};
}
ExactFraction halfUnit(int decimals) {
  return {1, Natural(2) * Natural::powerOfTen(static_cast<std::uint32_t>(decimals))};
}

// Whether x rounded half-up to `decimals` decimals gives `shown`; compared, not divided out, so
// that a value with ten thousand digits (a typed weight of "1e-9999") costs little.
bool roundsTo(const ExactFraction& x, const ExactFraction& shown, int decimals) {
  const ExactFraction half = halfUnit(decimals);
  if (!(x < shown + half)) {
    return false;
  }
  return shown < half || !(x < shown - half);
}

// x rounded half-up to `decimals` decimals; only for a value with few digits (a line's own
// numbers).
ExactFraction roundedHalfUp(const ExactFraction& x, int decimals) {
  return {(x + halfUnit(decimals)).scaledDown(decimals).units,
          Natural::powerOfTen(static_cast<std::uint32_t>(decimals))};
}

// "3,2925": units / 10^decimals written out, with "…" where more digits follow.
std::string unitsText(const Natural& units, int decimals, bool more,
                      std::string_view decimalSeparator) {
  std::string digits = units.decimalText();
  const auto count = static_cast<std::size_t>(decimals);
  if (digits.size() <= count) {
    digits.insert(0, count + 1 - digits.size(), '0');
  }
  std::string text = digits.substr(0, digits.size() - count);
  if (decimals > 0) {
    text += separatorOrPoint(decimalSeparator);
    text += digits.substr(digits.size() - count);
  }
  if (more) {
    text += "\u2026";  // …
  }
  return text;
}

// The decimal digits of a fraction one at a time, by long division: cheap also where the
// denominator has ten thousand digits, since each digit costs a few subtractions.
class DecimalDigits {
 public:
  explicit DecimalDigits(const ExactFraction& x)
      : remainder_(x.numerator), denominator_(x.denominator) {
    while (remainder_ >= denominator_) {  // the whole part of a mark or an average: small
      remainder_ = remainder_ - denominator_;
      units_ = units_ + Natural(1);
    }
  }
  bool exhausted() const { return remainder_.isZero(); }
  void next() {
    remainder_ = remainder_ * Natural(10);
    std::uint64_t digit = 0;
    while (remainder_ >= denominator_) {
      remainder_ = remainder_ - denominator_;
      ++digit;
    }
    units_ = units_ * Natural(10) + Natural(digit);
    ++decimals_;
  }
  const Natural& units() const { return units_; }  // the digits so far, as units of the last
  int decimals() const { return decimals_; }

 private:
  Natural remainder_;
  Natural denominator_;
  Natural units_;
  int decimals_ = 0;
};

// A value with few decimals written out in full ("3,5", "11,975").
std::string decimalText(const ExactFraction& x, std::string_view decimalSeparator) {
  DecimalDigits digits(x);
  while (!digits.exhausted() && digits.decimals() < 40) {
    digits.next();
  }
  return unitsText(digits.units(), digits.decimals(), !digits.exhausted(), decimalSeparator);
}

enum class Lage { Darunter, Genau, Darueber };

Lage lage(const ExactFraction& x, const ExactFraction& grenze) {
  const auto order = x <=> grenze;
  return order < 0 ? Lage::Darunter : order > 0 ? Lage::Darueber : Lage::Genau;
}

// x as a reader can place it against the rounding boundary `grenze`: in full where x is the
// boundary or has few decimals, else cut after enough digits that any number starting with them
// lies on x's side ("11,97499…" for a value just below 11,975; "6,5000000000000008…" just
// above 6,5), at least `fewest` decimals so that the run of nines or zeros shows. A value so
// close that this would take more than 24 decimals (a typed weight of "1e-9999") is "knapp
// unter 3,0625".
std::string valueBeside(const ExactFraction& x, const ExactFraction& grenze, int fewest,
                        std::string_view decimalSeparator) {
  constexpr int kMostShown = 24;
  const Lage side = lage(x, grenze);
  DecimalDigits digits(x);
  while (!digits.exhausted()) {
    if (side != Lage::Genau && digits.decimals() >= fewest) {
      const ExactFraction low{digits.units(), unit(digits.decimals()).denominator};
      if (side == Lage::Darunter ? low + unit(digits.decimals()) <= grenze : low > grenze) {
        return unitsText(digits.units(), digits.decimals(), true, decimalSeparator);
      }
    }
    if (digits.decimals() == kMostShown) {
      return std::string(side == Lage::Darunter ? "knapp unter " : "knapp \u00FCber ") +
             decimalText(grenze, decimalSeparator);
    }
    digits.next();
  }
  return unitsText(digits.units(), digits.decimals(), false, decimalSeparator);
}

// How many decimals a value beside `grenze` shows: two beyond the boundary's, at least four.
int fewestBeside(const ExactFraction& grenze) {
  int decimals = 0;
  while (decimals < 40 && grenze.scaledDown(decimals).cut) {
    ++decimals;
  }
  return std::max(4, decimals + 2);
}

// Why a value was rounded down or up at `grenze`, where the exact decimal value (if known) and
// the computer's value are not both on the side the rounding suggests: "genau gerechnet 3,2925;
// der Rechner hat 3,292499… und rundet ab". Where both lie on the same side, the exact value
// says it: "genau gerechnet 12,8848; das wird abgerundet".
std::string roundingNote(const std::optional<ExactFraction>& exact, const ExactFraction& binary,
                         const ExactFraction& grenze, bool down,
                         std::string_view decimalSeparator) {
  const int fewest = fewestBeside(grenze);
  const std::string computer = "der Rechner hat " +
                               valueBeside(binary, grenze, fewest, decimalSeparator) +
                               (down ? " und rundet ab" : " und rundet auf");
  if (!exact) {
    return computer;
  }
  std::string note = "genau gerechnet " + valueBeside(*exact, grenze, fewest, decimalSeparator);
  if (lage(*exact, grenze) == lage(binary, grenze)) {
    return note + (down ? "; das wird abgerundet" : "; das wird aufgerundet");
  }
  return note + "; " + computer;
}

// A number as a line shows it: its text and its exact value.
struct Shown {
  std::string text;
  ExactFraction value;
};

// A double as a result field writes it ("3,375"), with the exact value of that text.
Shown shownAverage(double value, int precision, std::string_view decimalSeparator) {
  const GerundeterDurchschnitt gerundet = DurchschnittGerundet(value, precision);
  return {DurchschnittText(value, precision, decimalSeparator),
          unitsOf(gerundet.einheiten, gerundet.dezimalen)};
}

int decimalsOf(double value, int precision) {
  return DurchschnittGerundet(value, precision).dezimalen;
}

// --- short lines --------------------------------------------------------------------------------

// A line has at most this many characters; a longer one goes on in lines indented by four
// blanks, broken after a "+", ";" or "–", never inside a number.
constexpr std::size_t kZeilenbreite = 100;
constexpr std::string_view kEinzug = "    ";
constexpr std::string_view kHinweis = "Hinweis: ";

std::size_t characters(std::string_view text) {
  return static_cast<std::size_t>(std::count_if(text.begin(), text.end(), [](char c) {
    return (static_cast<unsigned char>(c) & 0xC0) != 0x80;
  }));
}

bool mayBreakAfter(std::string_view before) {
  return before.ends_with('+') || before.ends_with(';') || before.ends_with("\u2013");
}

void addLine(std::vector<std::string>& zeilen, std::string line) {
  while (characters(line) > kZeilenbreite) {
    std::size_t cut = std::string::npos;
    const std::size_t from = line.starts_with(kEinzug) ? kEinzug.size() : 0;
    for (std::size_t at = line.find(' ', from); at != std::string::npos;
         at = line.find(' ', at + 1)) {
      const std::string_view before = std::string_view(line).substr(0, at);
      if (!mayBreakAfter(before)) {
        continue;
      }
      if (cut != std::string::npos && characters(before) > kZeilenbreite) {
        break;
      }
      cut = at;
      if (characters(before) > kZeilenbreite) {
        break;  // no earlier break: the first one, however long
      }
    }
    if (cut == std::string::npos) {
      break;
    }
    zeilen.push_back(line.substr(0, cut));
    line = std::string(kEinzug) + line.substr(cut + 1);
  }
  zeilen.push_back(std::move(line));
}

// A note on the line before, on a line of its own.
void addNote(std::vector<std::string>& zeilen, const std::string& note) {
  addLine(zeilen, std::string(kHinweis) + note);
}

// --- the lines --------------------------------------------------------------------------------

// The values of the non-empty mark texts, in the order of their fields.
template <typename Leser, std::size_t N>
std::vector<std::int32_t> marks(const std::array<std::string, N>& texte, Leser leser,
                                std::size_t count = N) {
  std::vector<std::int32_t> values;
  for (std::size_t i = 0; i < count && i < N; ++i) {
    if (const std::optional<std::int32_t> value = leser(texte[i])) {
      values.push_back(*value);
    }
  }
  return values;
}

// Up to as many marks as there are class tests read well in brackets; more are summed first.
constexpr std::size_t kWenigeNoten = kKlassenarbeitFelder;

// "label: (4 + 3 + 5 + 3) : 4 = 3,750", with "≈" when the shown average is rounded. With many
// marks, or where the weighted line computes with their fraction, the sum stands on the line:
// "label: 5 + 6 + … + 5 = 106; 106 : 34 ≈ 3,118".
std::string averageLine(std::string_view label, const std::vector<std::int32_t>& values,
                        const Mittelwert& mittel, const Shown& shown, bool fractionUsed) {
  const bool withSum = values.size() > 1 && (values.size() > kWenigeNoten || fractionUsed);
  std::string line(label);
  line += ": ";
  if (values.size() > 1 && !withSum) {
    line += '(';
  }
  for (std::size_t i = 0; i < values.size(); ++i) {
    if (i > 0) {
      line += " + ";
    }
    line += std::to_string(values[i]);
  }
  if (withSum) {
    line += " = " + std::to_string(mittel.summe) + "; " + std::to_string(mittel.summe);
  } else if (values.size() > 1) {
    line += ')';
  }
  line += " : " + std::to_string(mittel.anzahl) + " ";
  line += shown.value == exactAverage(mittel) ? kGleich : kUngefaehr;
  line += ' ';
  line += shown.text;
  return line;
}

// One term of the weighted line: the exam's points or an average, as shown ("3,676") and as the
// exact fraction of its marks ("125/34") that the line writes instead where the rounded number
// would decide the whole mark otherwise.
struct Term {
  Shown shown;
  ExactFraction exact;
  std::string fraction;
  bool rounded() const { return shown.value != exact; }
};

Term examTerm(std::int32_t punkte) {
  const auto value = static_cast<std::uint64_t>(punkte);
  return {{std::to_string(punkte), ExactFraction::whole(value)}, ExactFraction::whole(value), {}};
}

Term averageTerm(const Mittelwert& mittel, const Shown& shown) {
  return {shown, exactAverage(mittel),
          std::to_string(mittel.summe) + "/" + std::to_string(mittel.anzahl)};
}

// What the weighted line and the whole-mark line are made from.
struct Weighted {
  Term first;
  Term second;
  Prozent prozent;             // as written out
  double wert;                 // the weighted value the rules decide on
  int precision;               // of the weighted value's text in the line
  std::optional<Shown> field;  // the field's text where it shows fewer decimals
  bool punkte;
};

// The half-way point k + 1/2 where the shown value is one.
std::optional<ExactFraction> wholeHalfWay(const ExactFraction& shown) {
  const ExactFraction twice = shown * ExactFraction::whole(2);
  if (twice.scaledDown(0).cut) {
    return std::nullopt;
  }
  Natural units = twice.scaledDown(0).units;
  if (units.divideInPlace(2) != 1) {
    return std::nullopt;
  }
  return ExactFraction{twice.scaledDown(0).units, 2};
}

// What the whole-mark line makes of a shown value: the nearest whole number twice, or 2k + 1 for
// k,5, where the rules may give both marks.
Natural wholeDecision(const ExactFraction& shown) {
  if (wholeHalfWay(shown)) {
    return (shown * ExactFraction::whole(2)).scaledDown(0).units;
  }
  return roundedHalfUp(shown, 0).numerator * Natural(2);
}

// The weighted line's value from its own numbers: the shown terms, or their fractions.
ExactFraction stated(const Weighted& w, bool fractions) {
  const ExactFraction p = percentValue(w.prozent);
  const ExactFraction q = ExactFraction::whole(100) - p;
  const ExactFraction a = fractions ? w.first.exact : w.first.shown.value;
  const ExactFraction b = fractions ? w.second.exact : w.second.shown.value;
  const ExactFraction sum = a * p + b * q;
  return {sum.numerator, sum.denominator * Natural(100)};
}

// Whether the weighted line must compute with the fractions: with the rounded averages a reader
// would come to another whole mark, or to the other side of a half-way mark, than the exact
// value (or, where it is not known, the computer's) lies on.
bool needsFractions(const Weighted& w, const std::optional<ExactFraction>& exact) {
  if (!w.first.rounded() && !w.second.rounded()) {
    return false;
  }
  const ExactFraction value = stated(w, false);
  const ExactFraction result = shownAverage(w.wert, w.precision, ",").value;
  const int decimals = decimalsOf(w.wert, w.precision);
  if (wholeDecision(roundedHalfUp(value, decimals)) != wholeDecision(result)) {
    return true;
  }
  if (const std::optional<ExactFraction> half = wholeHalfWay(result)) {
    const ExactFraction target = exact ? *exact : ExactFraction::ofDouble(w.wert);
    return lage(value, *half) != lage(target, *half);
  }
  return false;
}

// The shown number at `grenze`'s other side from `reference`: the boundary between them.
ExactFraction boundaryBeside(const ExactFraction& shown, const ExactFraction& reference,
                             int decimals) {
  return shown < reference ? shown + halfUnit(decimals) : shown - halfUnit(decimals);
}

// "Durchschnitt: 2,500 · 30 % + 3,750 · 70 % = 3,375", and on lines of their own what a teacher
// needs to reproduce it. `exact` is the decimal value of the marks and the weight, where known.
void addWeightedLines(std::vector<std::string>& zeilen, const Weighted& w,
                      const std::optional<ExactFraction>& exact, bool fractions,
                      std::string_view decimalSeparator) {
  const Shown result = shownAverage(w.wert, w.precision, decimalSeparator);
  const int resultDecimals = decimalsOf(w.wert, w.precision);
  const ExactFraction value = stated(w, fractions);
  const bool anyRounded = w.first.rounded() || w.second.rounded();

  const auto termText = [&](const Term& term) {
    return fractions && term.rounded() ? term.fraction : term.shown.text;
  };
  std::string line = "Durchschnitt: ";
  line += termText(w.first);
  line += kMal;
  line += prozentText(w.prozent, decimalSeparator);
  line += " + ";
  line += termText(w.second);
  line += kMal;
  line += prozentText(w.prozent.rest(), decimalSeparator);
  const bool everyNumberExact = (fractions || !anyRounded) && w.prozent.exact;
  line += ' ';
  line += everyNumberExact && value == result.value ? kGleich : kUngefaehr;
  line += ' ';
  line += result.text;
  addLine(zeilen, std::move(line));

  const std::string_view marke = w.punkte ? "die Punkte" : "die Note";
  if (fractions) {
    const bool both = w.first.rounded() && w.second.rounded();
    std::string note =
        both ? "mit den ungerundeten Durchschnitten " : "mit dem ungerundeten Durchschnitt ";
    note += both ? w.first.fraction + " und " + w.second.fraction
                 : (w.first.rounded() ? w.first.fraction : w.second.fraction);
    note += both ? " gerechnet; sie entscheiden " : " gerechnet; er entscheidet ";
    note += marke;
    addNote(zeilen, note);
  }
  // The line's numbers give another third decimal than the computer's value: say so, and that
  // the whole mark stays (the fractions stand where it would not).
  const bool resultBeside = exact && !roundsTo(*exact, result.value, resultDecimals);
  const ExactFraction valueShown = roundedHalfUp(value, resultDecimals);
  if (valueShown != result.value &&
      !(resultBeside && roundsTo(*exact, valueShown, resultDecimals))) {
    std::string note = "ungerundet gerechnet; mit den gerundeten Zahlen ";
    if (valueShown != value) {
      note += kUngefaehr;
      note += ' ';
    }
    note += unitsText(valueShown.numerator, resultDecimals, false, decimalSeparator);
    if (wholeDecision(valueShown) == wholeDecision(result.value)) {
      note += w.punkte ? " \u2013 dieselben Punkte" : " \u2013 dieselbe Note";
    }
    addNote(zeilen, note);
  }
  const ExactFraction binary = ExactFraction::ofDouble(w.wert);
  if (resultBeside) {
    const ExactFraction grenze = boundaryBeside(result.value, *exact, resultDecimals);
    addNote(zeilen, roundingNote(exact, binary, grenze, result.value < grenze, decimalSeparator));
  }
  if (w.field) {
    // The field rounds the computer's value to two decimals from 10 points on.
    const int fieldDecimals = decimalsOf(w.wert, kNotenStellen);
    const ExactFraction& fieldValue = w.field->value;
    addNote(zeilen, "im Feld: " +
                        unitsText(fieldValue.scaledDown(fieldDecimals).units, fieldDecimals, false,
                                  decimalSeparator) +
                        " (ab 10 Punkten nur zwei Nachkommastellen)");
    std::optional<ExactFraction> reference;
    if (!roundsTo(result.value, fieldValue, fieldDecimals)) {
      reference = result.value;
    } else if (exact && !roundsTo(*exact, fieldValue, fieldDecimals)) {
      reference = *exact;
    }
    if (reference) {
      const ExactFraction grenze = boundaryBeside(fieldValue, *reference, fieldDecimals);
      addNote(zeilen, "f\u00FCr das Feld: " + roundingNote(exact, binary, grenze,
                                                           fieldValue < grenze, decimalSeparator));
    }
  }
}

// "Note: 3,375 wird zu 3", or the tie "Note: 3,500 liegt genau zwischen 3 und 4: 3 oder 4".
// `shown` is the value the line before ends with, `wert` the double the rules decided on,
// `exact` its decimal value where known, `whole` the whole-mark field's text.
void addWholeMarkLines(std::vector<std::string>& zeilen, std::string_view label, const Shown& shown,
                       double wert, const std::optional<ExactFraction>& exact,
                       std::string_view whole, bool punkte, std::string_view decimalSeparator) {
  std::string line(label);
  line += ": ";
  line += shown.text;
  whole = withoutLeadingBlanks(whole);
  const std::optional<ExactFraction> half = wholeHalfWay(shown.value);
  if (!half) {
    line += " wird zu ";
    line += whole;
    addLine(zeilen, std::move(line));
    return;
  }
  const ExactFraction binary = ExactFraction::ofDouble(wert);
  const std::int64_t lower = wholeNumber(half->scaledDown(0).units.decimalText());
  const Lage binaer = lage(binary, *half);
  // Where the exact value is not known, only the computer's is said.
  const Lage exakt = exact ? lage(*exact, *half) : binaer;
  const auto markText = [&](std::int64_t mark) {
    std::string text = std::to_string(mark);
    if (punkte && mark < 10) {
      text.insert(text.begin(), '0');
    }
    return text;
  };
  // The rules give both marks only for a value of exactly 1,5 to 5,5 (grades) or 1,5 to 14,5
  // (points); 0,5 points give 01.
  const bool tieRange = lower >= 1 && lower <= (punkte ? 14 : 5);
  const bool tie = binaer == Lage::Genau && tieRange;
  if (tie) {
    line += " liegt genau zwischen ";
    line += markText(lower);
    line += " und ";
    line += markText(lower + 1);
    line += ": ";
  } else {
    line += " wird zu ";
  }
  line += whole;
  addLine(zeilen, std::move(line));
  if (exakt != Lage::Genau || binaer != Lage::Genau) {
    const int fewest = fewestBeside(*half);
    const std::string computer = "der Rechner hat " +
                                 valueBeside(binary, *half, fewest, decimalSeparator) +
                                 " und gibt " + std::string(whole);
    if (!exact) {
      addNote(zeilen, computer);
    } else {
      std::string note = "genau gerechnet " + valueBeside(*exact, *half, fewest, decimalSeparator);
      if (exakt == binaer) {
        note += "; das gibt ";
        note += whole;
      } else {
        if (exakt == Lage::Genau && tieRange) {
          note += " (" + markText(lower) + " oder " + markText(lower + 1) + ")";
        }
        note += "; " + computer;
      }
      addNote(zeilen, note);
    }
  }
  if (!tie && binaer == Lage::Genau) {
    addNote(zeilen, "bei " + decimalText(*half, decimalSeparator) +
                        " wird immer aufgerundet; es gibt kein \u201E" + markText(lower) +
                        " oder " + markText(lower + 1) + "\u201C");
  }
}

std::string typedWeightLine(std::string_view label, std::string_view typed, const Prozent& prozent,
                            std::string_view decimalSeparator) {
  std::string line(label);
  line += ": eingegeben \u201E";
  line += typed;
  line += "\u201C \u2013 gerechnet mit ";
  if (!prozent.exact) {
    line += kUngefaehr;
    line += ' ';
  }
  line += prozentText(prozent, decimalSeparator);
  return line;
}

std::vector<std::string> plainAverage(const std::vector<std::int32_t>& values,
                                      const DurchschnittErgebnis& ergebnis, int precision,
                                      std::string_view decimalSeparator) {
  if (ergebnis.hatFehler() || values.empty()) {
    return {};
  }
  std::vector<std::string> zeilen;
  addLine(zeilen,
          averageLine("Durchschnitt", values, ergebnis.mittel,
                      shownAverage(ergebnis.mittel.wert, precision, decimalSeparator), false));
  return zeilen;
}

}  // namespace

std::vector<std::string> Rechenweg_Noten_W(const NotenWEingabe& eingabe,
                                           const NotenWErgebnis& ergebnis,
                                           std::string_view decimalSeparator) {
  const int n = eingabe.anzahlKlassenarbeiten;
  if (ergebnis.hatFehler() || !ergebnis.note || n < 0 ||
      n > static_cast<int>(kKlassenarbeitFelder) || ergebnis.sonstigeMittel.anzahl == 0) {
    return {};
  }
  const std::vector<std::int32_t> sonstige = marks(eingabe.sonstigeNoten, NoteAusText);
  const Mittelwert& l = ergebnis.sonstigeMittel;
  const Shown lShown = shownAverage(l.wert, kNotenStellen, decimalSeparator);
  std::vector<std::string> zeilen;
  if (n == 0) {
    zeilen.push_back("Klassenarbeiten: keine \u2013 die sonstigen Leistungen z\u00E4hlen allein");
    addLine(zeilen, averageLine("sonstige Leistungen", sonstige, l, lShown, false));
    addWholeMarkLines(zeilen, "Note", lShown, l.wert, exactAverage(l), *ergebnis.note, false,
                      decimalSeparator);
    return zeilen;
  }
  if (!ergebnis.klassenarbeitenMittel || !ergebnis.wichtung || !ergebnis.gewichtet) {
    return {};
  }
  const auto prozent = writtenPercentage(ergebnis.wichtung->prozent);
  if (!prozent) {
    return {};
  }
  const Mittelwert& k = *ergebnis.klassenarbeitenMittel;
  const Shown kShown = shownAverage(k.wert, kNotenStellen, decimalSeparator);
  if (ergebnis.wichtung->getippt) {
    addLine(zeilen, typedWeightLine("Wichtung der Klassenarbeiten", eingabe.wichtungText, *prozent,
                                    decimalSeparator));
  }
  const double g = ergebnis.gewichtet->wert;
  const auto exact = exactWeighted(exactAverage(k), exactAverage(l), *ergebnis.wichtung);
  const Weighted weighted{averageTerm(k, kShown), averageTerm(l, lShown), *prozent, g,
                          kNotenStellen,          std::nullopt,           false};
  const bool fractions = needsFractions(weighted, exact);
  addLine(zeilen, averageLine("Klassenarbeiten",
                              marks(eingabe.klassenarbeiten, NoteAusText, std::size_t(n)), k,
                              kShown, fractions && weighted.first.rounded()));
  addLine(zeilen, averageLine("sonstige Leistungen", sonstige, l, lShown,
                              fractions && weighted.second.rounded()));
  addWeightedLines(zeilen, weighted, exact, fractions, decimalSeparator);
  addWholeMarkLines(zeilen, "Note", shownAverage(g, kNotenStellen, decimalSeparator), g, exact,
                    *ergebnis.note, false, decimalSeparator);
  return zeilen;
}

std::vector<std::string> Rechenweg_Punkte_W(const PunkteWEingabe& eingabe,
                                            const PunkteWErgebnis& ergebnis,
                                            std::string_view decimalSeparator) {
  if (ergebnis.hatFehler() || !ergebnis.punkte || ergebnis.sonstigeMittel.anzahl == 0) {
    return {};
  }
  const auto prozent = writtenPercentage(ergebnis.wichtung.prozent);
  if (!prozent) {
    return {};
  }
  const Mittelwert& p = ergebnis.sonstigeMittel;
  const Shown pShown = shownAverage(p.wert, kPunkteStellen, decimalSeparator);
  const std::int32_t klausur = ergebnis.klausurPunkte;
  const double wert = ergebnis.gewichtet.wert;

  std::vector<std::string> zeilen;
  if (ergebnis.wichtung.getippt) {
    addLine(zeilen, typedWeightLine("Wichtung der Klausur", eingabe.wichtungText, *prozent,
                                    decimalSeparator));
  }
  zeilen.push_back("Klausur: " + std::to_string(klausur) + (klausur == 1 ? " Punkt" : " Punkte"));
  // The weighted value with three real decimals; its field shows two from 10 on ("12,380").
  std::optional<Shown> field;
  if (Shown shown = shownAverage(wert, kNotenStellen, decimalSeparator);
      shown.text != DurchschnittText(wert, kPunkteStellen, decimalSeparator)) {
    field = std::move(shown);
  }
  const auto exact = exactWeighted(ExactFraction::whole(static_cast<std::uint64_t>(klausur)),
                                   exactAverage(p), ergebnis.wichtung);
  const Weighted weighted{
      examTerm(klausur), averageTerm(p, pShown), *prozent, wert, kPunkteStellen, field, true};
  const bool fractions = needsFractions(weighted, exact);
  addLine(zeilen, averageLine("sonstige Leistungen", marks(eingabe.sonstigePunkte, PunkteAusText),
                              p, pShown, fractions));
  addWeightedLines(zeilen, weighted, exact, fractions, decimalSeparator);
  addWholeMarkLines(zeilen, "Punkte", shownAverage(wert, kPunkteStellen, decimalSeparator), wert,
                    exact, *ergebnis.punkte, true, decimalSeparator);
  return zeilen;
}

std::vector<std::string> Rechenweg_Noten_D(
    const std::array<std::string, kDurchschnittFelder>& noten, const DurchschnittErgebnis& ergebnis,
    std::string_view decimalSeparator) {
  return plainAverage(marks(noten, NoteAusText), ergebnis, kNotenStellen, decimalSeparator);
}

std::vector<std::string> Rechenweg_Punkte_D(
    const std::array<std::string, kDurchschnittFelder>& punkte,
    const DurchschnittErgebnis& ergebnis, std::string_view decimalSeparator) {
  return plainAverage(marks(punkte, PunkteAusText), ergebnis, kPunkteStellen, decimalSeparator);
}

std::vector<std::string> Rechenweg_Noten_W(const NotenWEingabe& eingabe,
                                           std::string_view decimalSeparator) {
  return Rechenweg_Noten_W(eingabe, Rechne_Noten_W(eingabe, decimalSeparator), decimalSeparator);
}

std::vector<std::string> Rechenweg_Punkte_W(const PunkteWEingabe& eingabe,
                                            std::string_view decimalSeparator) {
  return Rechenweg_Punkte_W(eingabe, Rechne_Punkte_W(eingabe, decimalSeparator), decimalSeparator);
}

std::vector<std::string> Rechenweg_Noten_D(
    const std::array<std::string, kDurchschnittFelder>& noten, std::string_view decimalSeparator) {
  return Rechenweg_Noten_D(noten, Rechne_Noten_D(noten, decimalSeparator), decimalSeparator);
}

std::vector<std::string> Rechenweg_Punkte_D(
    const std::array<std::string, kDurchschnittFelder>& punkte, std::string_view decimalSeparator) {
  return Rechenweg_Punkte_D(punkte, Rechne_Punkte_D(punkte, decimalSeparator), decimalSeparator);
}

std::string RechenwegText(const std::vector<std::string>& zeilen) {
  std::string text;
  for (const std::string& zeile : zeilen) {
    if (!text.empty()) {
      text += '\n';
    }
    text += zeile;
  }
  return text;
}

}  // namespace ferolim
