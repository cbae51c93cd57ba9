#include "core/rechenweg.h"

#include <cstdint>
#include <optional>

#include "core/decimal_number.h"
#include "core/result_texts.h"
#include "core/tokens.h"

namespace ferolim {

namespace {

constexpr std::string_view kGleich = "=";
constexpr std::string_view kUngefaehr = "\u2248";  // ≈
constexpr std::string_view kMal = " \u00B7 ";      // ·

// Like the result texts: the full stop when the regional settings give no separator.
std::string_view separatorOrPoint(std::string_view decimalSeparator) {
  return decimalSeparator.empty() ? std::string_view(".") : decimalSeparator;
}

std::string_view withoutLeadingBlanks(std::string_view text) {
  text.remove_prefix(std::min(text.find_first_not_of(' '), text.size()));
  return text;
}

bool isDigit(char c) {
  return c >= '0' && c <= '9';
}

// The number a text of digits spells ("07" is 7); it stops at the first other character.
std::int64_t wholeNumber(std::string_view digits) {
  std::int64_t value = 0;
  for (std::size_t i = 0; i < digits.size() && isDigit(digits[i]); ++i) {
    value = value * 10 + (digits[i] - '0');
  }
  return value;
}

// An average text ("3,375", "-1,350", "12,380": three decimals after a separator of any length)
// in thousandths.
std::int64_t thousandths(std::string_view text) {
  const bool negative = !text.empty() && text.front() == '-';
  if (negative) {
    text.remove_prefix(1);
  }
  const std::int64_t whole = wholeNumber(text);
  std::int64_t decimals = 0;
  if (text.size() >= 3) {
    for (const char c : text.substr(text.size() - 3)) {
      decimals = decimals * 10 + (c - '0');
    }
  }
  const std::int64_t value = whole * 1000 + decimals;
  return negative ? -value : value;
}

// The whole part of an average text ("3" of "3,500").
std::string_view wholePart(std::string_view text) {
  std::size_t end = text.front() == '-' ? 1 : 0;
  while (end < text.size() && isDigit(text[end])) {
    ++end;
  }
  return text.substr(0, end);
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

// The percentage a typed weight text spells, or nothing for a text the page would refuse.
std::optional<Prozent> typedPercentage(std::string_view text, std::string_view decimalSeparator) {
  const auto number = readDecimalNumber(text, separatorOrPoint(decimalSeparator));
  if (!number) {
    return std::nullopt;
  }
  std::string digits = number->digits;
  std::int64_t power = number->power;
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
  if ((number->negative && prozent.scaled != 0) || prozent.scaled > prozent.hundred()) {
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
                        std::string_view shown) {
  std::string line(label);
  line += ": ";
  std::int64_t sum = 0;
  if (values.size() > 1) {
    line += '(';
  }
  for (std::size_t i = 0; i < values.size(); ++i) {
    if (i > 0) {
      line += " + ";
    }
    line += std::to_string(values[i]);
    sum += values[i];
  }
  if (values.size() > 1) {
    line += ')';
  }
  const auto count = static_cast<std::int64_t>(values.size());
  line += " : " + std::to_string(count) + " ";
  line += sum * 1000 == thousandths(shown) * count ? kGleich : kUngefaehr;
  line += ' ';
  line += shown;
  return line;
}

// "Durchschnitt: 2,500 · 30 % + 3,750 · 70 % = 3,375". `first` and `second` are the shown
// numbers, `firstThousandths` and `secondThousandths` their values.
std::string weightedLine(std::string_view first, std::int64_t firstThousandths,
                         std::string_view second, std::int64_t secondThousandths,
                         const Prozent& gewicht, std::string_view shown,
                         std::string_view decimalSeparator) {
  const Prozent rest = gewicht.rest();
  const bool exact =
      gewicht.exact && firstThousandths * gewicht.scaled + secondThousandths * rest.scaled ==
                           thousandths(shown) * gewicht.hundred();
  std::string line = "Durchschnitt: ";
  line += first;
  line += kMal;
  line += prozentText(gewicht, decimalSeparator);
  line += " + ";
  line += second;
  line += kMal;
  line += prozentText(rest, decimalSeparator);
  line += ' ';
  line += exact ? kGleich : kUngefaehr;
  line += ' ';
  line += shown;
  return line;
}

// "Note: 3,375 wird zu 3", or the tie "Note: 3,500 liegt genau zwischen 3 und 4: 3 oder 4".
// `whole` is the text of the whole-mark field, `shown` the value it was made from.
std::string wholeMarkLine(std::string_view label, std::string_view shown, std::string_view whole,
                          std::string_view decimalSeparator) {
  std::string line(label);
  line += ": ";
  line += shown;
  whole = withoutLeadingBlanks(whole);
  const std::size_t oder = whole.find(" oder ");
  if (oder != std::string_view::npos) {
    line += " liegt genau zwischen ";
    line += whole.substr(0, oder);
    line += " und ";
    line += whole.substr(oder + 6);
    line += ": ";
    line += whole;
    return line;
  }
  line += " wird zu ";
  line += whole;
  // "3,500" without a tie: the value only rounds to the half-way point; say on which side it is.
  if (shown.size() >= 3 && shown.substr(shown.size() - 3) == "500") {
    const std::string_view lower = wholePart(shown);
    const bool below = wholeNumber(whole) == wholeNumber(lower);
    line += " (der berechnete Wert liegt knapp ";
    line += below ? "unter " : "\u00FCber ";
    line += lower;
    line += separatorOrPoint(decimalSeparator);
    line += "5)";
  }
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

std::optional<Prozent> klassenarbeitenGewicht(const NotenWEingabe& eingabe,
                                              std::string_view decimalSeparator) {
  switch (eingabe.wichtung) {
    case KlassenarbeitWichtung::W20:
      return Prozent{20};
    case KlassenarbeitWichtung::W25:
      return Prozent{25};
    case KlassenarbeitWichtung::W30:
      return Prozent{30};
    case KlassenarbeitWichtung::W35:
      return Prozent{35};
    case KlassenarbeitWichtung::W40:
      return Prozent{40};
    case KlassenarbeitWichtung::Andere:
      return typedPercentage(eingabe.wichtungText, decimalSeparator);
  }
  return std::nullopt;
}

std::optional<Prozent> klausurGewicht(const PunkteWEingabe& eingabe,
                                      std::string_view decimalSeparator) {
  switch (eingabe.wichtung) {
    case KlausurWichtung::W40:
      return Prozent{40};
    case KlausurWichtung::W50:
      return Prozent{50};
    case KlausurWichtung::Andere:
      return typedPercentage(eingabe.wichtungText, decimalSeparator);
  }
  return std::nullopt;
}

std::vector<std::string> plainAverage(const std::vector<std::int32_t>& values,
                                      const DurchschnittErgebnis& ergebnis) {
  if (ergebnis.hatFehler() || values.empty()) {
    return {};
  }
  return {averageLine("Durchschnitt", values, withoutLeadingBlanks(ergebnis.text))};
}

}  // namespace

std::vector<std::string> Rechenweg_Noten_W(const NotenWEingabe& eingabe,
                                           const NotenWErgebnis& ergebnis,
                                           std::string_view decimalSeparator) {
  const int n = eingabe.anzahlKlassenarbeiten;
  if (ergebnis.hatFehler() || !ergebnis.lDurchschnitt || !ergebnis.notenDurchschnitt ||
      !ergebnis.note || n < 0 || n > 4) {
    return {};
  }
  const std::vector<std::int32_t> sonstige = marks(eingabe.sonstigeNoten, NoteAusText);
  const std::string_view l = withoutLeadingBlanks(*ergebnis.lDurchschnitt);
  const std::string_view g = withoutLeadingBlanks(*ergebnis.notenDurchschnitt);
  std::vector<std::string> zeilen;
  if (n == 0) {
    zeilen.push_back("Klassenarbeiten: keine \u2013 die sonstigen Leistungen z\u00E4hlen allein");
    zeilen.push_back(averageLine("sonstige Leistungen", sonstige, l));
    zeilen.push_back(wholeMarkLine("Note", g, *ergebnis.note, decimalSeparator));
    return zeilen;
  }
  const auto gewicht = klassenarbeitenGewicht(eingabe, decimalSeparator);
  if (!gewicht || !ergebnis.kDurchschnitt) {
    return {};
  }
  const std::string_view k = withoutLeadingBlanks(*ergebnis.kDurchschnitt);
  if (eingabe.wichtung == KlassenarbeitWichtung::Andere) {
    zeilen.push_back(typedWeightLine("Wichtung der Klassenarbeiten", eingabe.wichtungText, *gewicht,
                                     decimalSeparator));
  }
  zeilen.push_back(averageLine("Klassenarbeiten",
                               marks(eingabe.klassenarbeiten, NoteAusText, std::size_t(n)), k));
  zeilen.push_back(averageLine("sonstige Leistungen", sonstige, l));
  zeilen.push_back(
      weightedLine(k, thousandths(k), l, thousandths(l), *gewicht, g, decimalSeparator));
  zeilen.push_back(wholeMarkLine("Note", g, *ergebnis.note, decimalSeparator));
  return zeilen;
}

std::vector<std::string> Rechenweg_Punkte_W(const PunkteWEingabe& eingabe,
                                            const PunkteWErgebnis& ergebnis,
                                            std::string_view decimalSeparator) {
  if (ergebnis.hatFehler() || !ergebnis.pDurchschnitt || !ergebnis.punkteDurchschnitt ||
      !ergebnis.punkte) {
    return {};
  }
  const auto gewicht = klausurGewicht(eingabe, decimalSeparator);
  const std::optional<std::int32_t> klausur = PunkteAusText(eingabe.klausur);
  if (!gewicht || !klausur) {
    return {};
  }
  const std::string_view p = withoutLeadingBlanks(*ergebnis.pDurchschnitt);
  // The weighted value with three real decimals; its field shows two from 10 on ("12,380").
  const std::string wert = DurchschnittText(ergebnis.gewichteterWert, 5, decimalSeparator);
  const std::string_view angezeigt = withoutLeadingBlanks(*ergebnis.punkteDurchschnitt);

  std::vector<std::string> zeilen;
  if (eingabe.wichtung == KlausurWichtung::Andere) {
    zeilen.push_back(
        typedWeightLine("Wichtung der Klausur", eingabe.wichtungText, *gewicht, decimalSeparator));
  }
  zeilen.push_back("Klausur: " + std::to_string(*klausur) + (*klausur == 1 ? " Punkt" : " Punkte"));
  zeilen.push_back(
      averageLine("sonstige Leistungen", marks(eingabe.sonstigePunkte, PunkteAusText), p));
  std::string durchschnitt = weightedLine(std::to_string(*klausur), std::int64_t{*klausur} * 1000,
                                          p, thousandths(p), *gewicht, wert, decimalSeparator);
  if (angezeigt != wert) {
    durchschnitt += " (angezeigt: ";
    durchschnitt += angezeigt;
    durchschnitt += ')';
  }
  zeilen.push_back(std::move(durchschnitt));
  zeilen.push_back(wholeMarkLine("Punkte", wert, *ergebnis.punkte, decimalSeparator));
  return zeilen;
}

std::vector<std::string> Rechenweg_Noten_D(const std::array<std::string, 40>& noten,
                                           const DurchschnittErgebnis& ergebnis, std::string_view) {
  return plainAverage(marks(noten, NoteAusText), ergebnis);
}

std::vector<std::string> Rechenweg_Punkte_D(const std::array<std::string, 40>& punkte,
                                            const DurchschnittErgebnis& ergebnis,
                                            std::string_view) {
  return plainAverage(marks(punkte, PunkteAusText), ergebnis);
}

std::vector<std::string> Rechenweg_Noten_W(const NotenWEingabe& eingabe,
                                           std::string_view decimalSeparator) {
  return Rechenweg_Noten_W(eingabe, Rechne_Noten_W(eingabe, decimalSeparator), decimalSeparator);
}

std::vector<std::string> Rechenweg_Punkte_W(const PunkteWEingabe& eingabe,
                                            std::string_view decimalSeparator) {
  return Rechenweg_Punkte_W(eingabe, Rechne_Punkte_W(eingabe, decimalSeparator), decimalSeparator);
}

std::vector<std::string> Rechenweg_Noten_D(const std::array<std::string, 40>& noten,
                                           std::string_view decimalSeparator) {
  return Rechenweg_Noten_D(noten, Rechne_Noten_D(noten, decimalSeparator), decimalSeparator);
}

std::vector<std::string> Rechenweg_Punkte_D(const std::array<std::string, 40>& punkte,
                                            std::string_view decimalSeparator) {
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
