#include "core/rechenweg.h"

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

// Half a unit of the last of `decimals` decimals.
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

// "3,2925": x written with its decimals, cut after `most` of them ("…" then follows).
std::string decimalText(const ExactFraction& x, std::string_view decimalSeparator, int most = 12) {
  int decimals = 0;
  while (decimals < most && x.scaledDown(decimals).cut) {
    ++decimals;
  }
  const ExactFraction::Scaled scaled = x.scaledDown(decimals);
  std::string digits = scaled.units.decimalText();
  const auto count = static_cast<std::size_t>(decimals);
  if (digits.size() <= count) {
    digits.insert(0, count + 1 - digits.size(), '0');
  }
  std::string text = digits.substr(0, digits.size() - count);
  if (decimals > 0) {
    text += separatorOrPoint(decimalSeparator);
    text += digits.substr(digits.size() - count);
  }
  if (scaled.cut) {
    text += "\u2026";  // …
  }
  return text;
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

enum class Lage { Darunter, Genau, Darueber };

Lage lage(const ExactFraction& x, const ExactFraction& grenze) {
  const auto order = x <=> grenze;
  return order < 0 ? Lage::Darunter : order > 0 ? Lage::Darueber : Lage::Genau;
}

// A line's notes in one bracket after it: "… = 2,500 (mit dem ungerundeten Durchschnitt
// gerechnet; …)".
void appendNotes(std::string& line, const std::vector<std::string>& notes) {
  if (notes.empty()) {
    return;
  }
  line += " (";
  for (std::size_t i = 0; i < notes.size(); ++i) {
    line += i > 0 ? "; " : "";
    line += notes[i];
  }
  line += ')';
}

// Why a rounding at the half-way point `grenze` went as it did, when the exact decimal value and
// the binary value the rules decide on lie on different sides of it (or only the exact one is
// known to lie beside it): "genau 6,5 – im Zweiersystem des Rechners knapp darüber". No comma:
// it would read as a decimal separator.
std::string grenzeHinweis(std::optional<Lage> exakt, Lage binaer, const std::string& grenze) {
  std::string text;
  if (exakt && *exakt == binaer) {
    return std::string("genau gerechnet knapp ") +
           (binaer == Lage::Darunter ? "unter " : "\u00FCber ") + grenze;
  }
  if (exakt) {
    text = *exakt == Lage::Genau
               ? "genau " + grenze
               : std::string("genau gerechnet knapp ") +
                     (*exakt == Lage::Darunter ? "unter " : "\u00FCber ") + grenze;
    text += " \u2013 im Zweiersystem des Rechners ";
    text += binaer == Lage::Genau
                ? "genau " + grenze
                : (binaer == Lage::Darunter ? "knapp darunter" : "knapp dar\u00FCber");
    return text;
  }
  return "im Zweiersystem des Rechners " +
         (binaer == Lage::Genau
              ? "genau " + grenze
              : std::string("knapp ") + (binaer == Lage::Darunter ? "unter " : "\u00FCber ") +
                    grenze);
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

// "label: (4 + 3 + 5 + 3) : 4 = 3,750", with "≈" when the shown average is rounded.
std::string averageLine(std::string_view label, const std::vector<std::int32_t>& values,
                        const Mittelwert& mittel, const Shown& shown) {
  std::string line(label);
  line += ": ";
  if (values.size() > 1) {
    line += '(';
  }
  for (std::size_t i = 0; i < values.size(); ++i) {
    if (i > 0) {
      line += " + ";
    }
    line += std::to_string(values[i]);
  }
  if (values.size() > 1) {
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
// would not give the shown result.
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
};

// The whole number nearest below x + 1/2 half-way point where the shown value is one: k + 1/2.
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

// "Durchschnitt: 2,500 · 30 % + 3,750 · 70 % = 3,375", with what a teacher needs to reproduce it.
// `exact` is the decimal value of the marks and the weight, where known.
std::string weightedLine(const Weighted& w, const std::optional<ExactFraction>& exact,
                         std::string_view decimalSeparator) {
  const ExactFraction hundred = ExactFraction::whole(100);
  const ExactFraction p = percentValue(w.prozent);
  const ExactFraction q = hundred - p;
  const Shown result = shownAverage(w.wert, w.precision, decimalSeparator);
  const int resultDecimals = decimalsOf(w.wert, w.precision);
  const auto stated = [&](bool fractions) {
    const ExactFraction a = fractions ? w.first.exact : w.first.shown.value;
    const ExactFraction b = fractions ? w.second.exact : w.second.shown.value;
    return ExactFraction{(a * p + b * q).numerator, (a * p + b * q).denominator * Natural(100)};
  };
  const std::optional<ExactFraction> half = wholeHalfWay(result.value);
  // A teacher who recomputes the line from its numbers gets the shown result, the same side of a
  // half-way whole mark, and the field's rounding.
  const auto reproducible = [&](const ExactFraction& value) {
    if (!roundsTo(value, result.value, resultDecimals)) {
      return false;
    }
    if (half && exact && lage(value, *half) != lage(*exact, *half)) {
      return false;
    }
    if (w.field) {
      const int fieldDecimals = decimalsOf(w.wert, kNotenStellen);
      if (!roundsTo(result.value, w.field->value, fieldDecimals)) {
        return false;
      }
    }
    return true;
  };
  const bool anyRounded = w.first.rounded() || w.second.rounded();
  const bool fractions = anyRounded && !reproducible(stated(false));
  const ExactFraction value = stated(fractions);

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

  std::vector<std::string> notes;
  if (fractions) {
    notes.push_back(w.first.rounded() && w.second.rounded()
                        ? "mit den ungerundeten Durchschnitten gerechnet"
                        : "mit dem ungerundeten Durchschnitt gerechnet");
  }
  const ExactFraction binary = ExactFraction::ofDouble(w.wert);
  // A shown number is not the half-up rounding of `reference` (the line's value, or the exact
  // value where the typed weight is written rounded): the rules rounded the binary value, which
  // lies on the other side of the half-way point, or the exact value lies just beside it.
  const auto halfWayBeside = [&](const ExactFraction& shown, const ExactFraction& reference,
                                 int decimals) {
    return shown < reference ? shown + halfUnit(decimals) : shown - halfUnit(decimals);
  };
  const auto roundsElsewhere = [&](const ExactFraction& shown,
                                   int decimals) -> std::optional<ExactFraction> {
    if (!roundsTo(value, shown, decimals)) {
      return value;
    }
    if (exact && !roundsTo(*exact, shown, decimals)) {
      return *exact;
    }
    return std::nullopt;
  };
  if (const auto reference = roundsElsewhere(result.value, resultDecimals)) {
    const ExactFraction grenze = halfWayBeside(result.value, *reference, resultDecimals);
    std::optional<Lage> exakt;
    if (exact) {
      exakt = lage(*exact, grenze);
    }
    notes.push_back(
        grenzeHinweis(exakt, lage(binary, grenze), decimalText(grenze, decimalSeparator)));
  }
  if (w.field) {
    std::string note = "angezeigt: " + w.field->text;
    const int fieldDecimals = decimalsOf(w.wert, kNotenStellen);
    // The field rounds the binary value to fewer decimals than the line shows.
    std::optional<ExactFraction> reference;
    if (!roundsTo(result.value, w.field->value, fieldDecimals)) {
      reference = result.value;
    } else if (exact && !roundsTo(*exact, w.field->value, fieldDecimals)) {
      reference = *exact;
    }
    if (reference) {
      const ExactFraction grenze = halfWayBeside(w.field->value, *reference, fieldDecimals);
      const Lage binaer = lage(binary, grenze);
      if (exact && lage(*exact, grenze) == binaer) {
        // The value has more decimals than the line shows: enough of them to decide.
        int digits = resultDecimals + 1;
        while (digits < 40) {
          const ExactFraction::Scaled cut = exact->scaledDown(digits);
          const ExactFraction low{cut.units,
                                  Natural::powerOfTen(static_cast<std::uint32_t>(digits))};
          const ExactFraction high = low + ExactFraction{1, low.denominator};
          if (!cut.cut || (low >= grenze) || (high <= grenze)) {
            break;
          }
          ++digits;
        }
        note += " \u2013 ungerundet " + decimalText(*exact, decimalSeparator, digits);
      } else {
        note += " \u2013 " +
                grenzeHinweis(exact ? std::optional<Lage>(lage(*exact, grenze)) : std::nullopt,
                              binaer, decimalText(grenze, decimalSeparator));
      }
    }
    notes.push_back(std::move(note));
  }
  appendNotes(line, notes);
  return line;
}

// "Note: 3,375 wird zu 3", or the tie "Note: 3,500 liegt genau zwischen 3 und 4: 3 oder 4".
// `shown` is the value the line before ends with, `wert` the double the rules decided on,
// `exact` its decimal value where known, `whole` the whole-mark field's text.
std::string wholeMarkLine(std::string_view label, const Shown& shown, double wert,
                          const std::optional<ExactFraction>& exact, std::string_view whole,
                          bool punkte, std::string_view decimalSeparator) {
  std::string line(label);
  line += ": ";
  line += shown.text;
  whole = withoutLeadingBlanks(whole);
  const std::optional<ExactFraction> half = wholeHalfWay(shown.value);
  const ExactFraction binary = ExactFraction::ofDouble(wert);
  if (!half) {
    line += " wird zu ";
    line += whole;
    return line;
  }
  const std::int64_t lower = wholeNumber(half->scaledDown(0).units.decimalText());
  const std::string grenze = decimalText(*half, decimalSeparator);
  const Lage binaer = lage(binary, *half);
  const std::optional<Lage> exakt = exact ? std::optional<Lage>(lage(*exact, *half)) : std::nullopt;
  const auto markText = [&](std::int64_t mark) {
    std::string text = std::to_string(mark);
    if (punkte && mark < 10) {
      text.insert(text.begin(), '0');
    }
    return text;
  };
  // The rules give both marks only for a value of exactly 1,5 to 5,5 (grades) or 1,5 to 14,5
  // (points); 0,5 points give 01.
  const bool tie = binaer == Lage::Genau && lower >= 1 && lower <= (punkte ? 14 : 5);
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
  std::vector<std::string> notes;
  if (exakt ? !(*exakt == Lage::Genau && binaer == Lage::Genau) : binaer != Lage::Genau) {
    notes.push_back(grenzeHinweis(exakt, binaer, grenze));
  }
  if (!tie && binaer == Lage::Genau) {
    notes.push_back(grenze + " wird aufgerundet");
  }
  appendNotes(line, notes);
  return line;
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
  return {averageLine("Durchschnitt", values, ergebnis.mittel,
                      shownAverage(ergebnis.mittel.wert, precision, decimalSeparator))};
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
    zeilen.push_back(averageLine("sonstige Leistungen", sonstige, l, lShown));
    zeilen.push_back(wholeMarkLine("Note", lShown, l.wert, exactAverage(l), *ergebnis.note, false,
                                   decimalSeparator));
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
    zeilen.push_back(typedWeightLine("Wichtung der Klassenarbeiten", eingabe.wichtungText, *prozent,
                                     decimalSeparator));
  }
  zeilen.push_back(averageLine(
      "Klassenarbeiten", marks(eingabe.klassenarbeiten, NoteAusText, std::size_t(n)), k, kShown));
  zeilen.push_back(averageLine("sonstige Leistungen", sonstige, l, lShown));
  const double g = ergebnis.gewichtet->wert;
  const auto exact = exactWeighted(exactAverage(k), exactAverage(l), *ergebnis.wichtung);
  const Weighted weighted{
      averageTerm(k, kShown), averageTerm(l, lShown), *prozent, g, kNotenStellen, std::nullopt};
  zeilen.push_back(weightedLine(weighted, exact, decimalSeparator));
  zeilen.push_back(wholeMarkLine("Note", shownAverage(g, kNotenStellen, decimalSeparator), g, exact,
                                 *ergebnis.note, false, decimalSeparator));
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
    zeilen.push_back(
        typedWeightLine("Wichtung der Klausur", eingabe.wichtungText, *prozent, decimalSeparator));
  }
  zeilen.push_back("Klausur: " + std::to_string(klausur) + (klausur == 1 ? " Punkt" : " Punkte"));
  zeilen.push_back(
      averageLine("sonstige Leistungen", marks(eingabe.sonstigePunkte, PunkteAusText), p, pShown));
  // The weighted value with three real decimals; its field shows two from 10 on ("12,380").
  std::optional<Shown> field;
  if (Shown shown = shownAverage(wert, kNotenStellen, decimalSeparator);
      shown.text != DurchschnittText(wert, kPunkteStellen, decimalSeparator)) {
    field = std::move(shown);
  }
  const auto exact = exactWeighted(ExactFraction::whole(static_cast<std::uint64_t>(klausur)),
                                   exactAverage(p), ergebnis.wichtung);
  const Weighted weighted{
      examTerm(klausur), averageTerm(p, pShown), *prozent, wert, kPunkteStellen, field};
  zeilen.push_back(weightedLine(weighted, exact, decimalSeparator));
  zeilen.push_back(wholeMarkLine("Punkte", shownAverage(wert, kPunkteStellen, decimalSeparator),
                                 wert, exact, *ergebnis.punkte, true, decimalSeparator));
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
