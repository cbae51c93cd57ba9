// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/calculations.h"

#include <algorithm>
#include <cmath>

#include "core/exact_fraction.h"
#include "core/result_texts.h"
#include "core/tokens.h"
#include "core/weighting.h"

namespace ferolim {

namespace {

constexpr int notenPrecision = kNotenStellen;
constexpr int punktePrecision = kPunkteStellen;

std::string mitPrefix(std::string_view prefix, const std::string& text) {
  std::string result(prefix);
  result += text;
  return result;
}

// The average of a row's accepted marks, with whether its double is the exact quotient.
Mittelwert mittelwert(unsigned summe, unsigned anzahl) {
  Mittelwert mittel{summe, anzahl, Durchschnittswert(summe, anzahl), true};
  mittel.exakt = ExactFraction::ofDouble(mittel.wert) == ExactFraction{summe, anzahl};
  return mittel;
}

// The percentage of a chosen weight, as a decimal number ("30" is 3 * 10^1).
DecimalNumber prozentZahl(int prozent) {
  DecimalNumber number;
  number.digits = std::to_string(prozent);
  while (number.digits.size() > 1 && number.digits.back() == '0') {
    number.digits.pop_back();
    ++number.power;
  }
  return number;
}

// The weight's numbers, once its fraction `w` is accepted: whether the fraction and the rest are
// the percentage's exact decimal meaning.
GenutzteWichtung genutzteWichtung(DecimalNumber prozent, bool getippt, double w, double rest) {
  GenutzteWichtung wichtung{std::move(prozent), getippt, w, rest, false};
  if (const auto exact = ExactFraction::ofDecimal(wichtung.prozent);
      exact && !wichtung.prozent.negative) {
    const ExactFraction used = ExactFraction::ofDouble(w) * ExactFraction::whole(100);
    const ExactFraction sum = ExactFraction::ofDouble(w) + ExactFraction::ofDouble(rest);
    wichtung.exakt = used == *exact && sum == ExactFraction::whole(1);
  } else if (wichtung.prozent.digits.empty()) {
    wichtung.exakt = w == 0.0 && rest == 1.0;  // "-0"
  }
  return wichtung;
}

// Whether the weighted value's double is the decimal value of first * p % + second * (100 - p) %.
bool gewichtetExakt(double wert, const ExactFraction& erster, const ExactFraction& zweiter,
                    const GenutzteWichtung& wichtung) {
  const auto exact = exactWeighted(erster, zweiter, wichtung);
  return exact && ExactFraction::ofDouble(wert) == *exact;
}

// The error flag of one run, with the reason for every refused field.
class Fehler {
 public:
  explicit Fehler(Seite seite) : seite_(seite) {}

  // A refused field: its role, its running number (0 for a field without one) and its text.
  void melde(FeldRolle rolle, std::size_t nummer, std::string_view text, FehlerRegel regel) {
    liste_.push_back({rolle, static_cast<int>(nummer), std::string(text), regel, seite_});
  }
  // A reason that names no field.
  void melde(FehlerRegel regel) { liste_.push_back({FeldRolle::Keins, 0, {}, regel, seite_}); }
  // A reason that sums up the others, such as an empty page, comes before them.
  void meldeZuerst(FehlerRegel regel) {
    liste_.insert(liste_.begin(), {FeldRolle::Keins, 0, {}, regel, seite_});
  }
  bool gesetzt() const { return !liste_.empty(); }
  std::vector<Fehlerstelle> liste() && { return std::move(liste_); }

 private:
  Seite seite_;
  std::vector<Fehlerstelle> liste_;
};

// What a row of mark fields holds: the sum and count of its accepted marks, and whether every
// field is empty.
struct Marken {
  unsigned summe = 0;
  unsigned anzahl = 0;
  bool alleLeer = true;
};

// Reads a row of mark fields (the other marks of a weighted page, or the forty of an average
// page): each refused text is noted with its field, the others are summed and counted. A refused
// text is a mark the user meant to give, so the row is empty only when every field is.
template <typename Leser, std::size_t N>
Marken liesMarken(const std::array<std::string, N>& texte, Leser leser, FehlerRegel regel,
                  FeldRolle rolle, Fehler& fehler) {
  Marken marken;
  for (std::size_t i = 0; i < N; ++i) {
    if (texte[i].empty()) {
      continue;
    }
    marken.alleLeer = false;
    if (const std::optional<std::int32_t> wert = leser(texte[i])) {
      marken.summe += static_cast<unsigned>(*wert);
      ++marken.anzahl;
    } else {
      fehler.melde(rolle, i + 1, texte[i], regel);
    }
  }
  return marken;
}

// The fixed weight of a class-test radio choice; nothing for "andere Wichtung" (and for a value
// that names no choice).
std::optional<double> festeWichtung(KlassenarbeitWichtung wichtung) {
  switch (wichtung) {
    case KlassenarbeitWichtung::W20:
      return 0.2;
    case KlassenarbeitWichtung::W25:
      return 0.25;
    case KlassenarbeitWichtung::W30:
      return 0.3;
    case KlassenarbeitWichtung::W35:
      return 0.35;
    case KlassenarbeitWichtung::W40:
      return 0.4;
    case KlassenarbeitWichtung::Andere:
      break;
  }
  return std::nullopt;
}

std::optional<double> festeWichtung(KlausurWichtung wichtung) {
  switch (wichtung) {
    case KlausurWichtung::W40:
      return 0.4;
    case KlausurWichtung::W50:
      return 0.5;
    case KlausurWichtung::Andere:
      break;
  }
  return std::nullopt;
}

// The chosen weight, or nothing after an error has been noted. A weight below 0 % is refused
// (-0 is 0); so is one of 100 % or more on the grade page, and one above 100 % on the points page,
// where an exam that counts alone is allowed.
template <typename Wichtung>
std::optional<double> gewaehlteWichtung(Wichtung wichtung, const std::string& wichtungText,
                                        bool hundertErlaubt, Fehler& fehler,
                                        std::string_view decimalSeparator) {
  if (const auto fest = festeWichtung(wichtung)) {
    return *fest;
  }
  if (wichtung != Wichtung::Andere) {
    fehler.melde(FehlerRegel::KeineAuswahl);
    return std::nullopt;
  }
  const std::optional<double> gelesen = WichtungAusText(wichtungText, decimalSeparator);
  if (!gelesen) {
    fehler.melde(FeldRolle::Wichtung, 0, wichtungText, FehlerRegel::WichtungKeineZahl);
    return std::nullopt;
  }
  const double w = *gelesen;
  if (w < 0.0) {
    fehler.melde(FeldRolle::Wichtung, 0, wichtungText, FehlerRegel::WichtungNegativ);
    return std::nullopt;
  }
  if (hundertErlaubt ? w > 1.0 : w >= 1.0) {
    fehler.melde(FeldRolle::Wichtung, 0, wichtungText, FehlerRegel::WichtungZuGross);
    return std::nullopt;
  }
  return w;
}

// The percentage of an accepted weight as its radio button or its typed text says it.
template <typename Wichtung>
DecimalNumber gewaehltesProzent(Wichtung wichtung, const std::string& wichtungText,
                                std::string_view decimalSeparator) {
  if (wichtung == Wichtung::Andere) {
    return readDecimalNumber(wichtungText, separatorOrPoint(decimalSeparator))
        .value_or(DecimalNumber{});
  }
  return prozentZahl(static_cast<int>(std::lround(*festeWichtung(wichtung) * 100.0)));
}

// The plain average of both average pages: every non-empty text counts once.
template <typename Leser>
DurchschnittErgebnis Durchschnitt(const std::array<std::string, kDurchschnittFelder>& texte,
                                  Leser leser, FehlerRegel regel, Seite seite, int precision,
                                  std::string_view decimalSeparator) {
  Fehler fehler(seite);
  const Marken marken = liesMarken(texte, leser, regel, FeldRolle::Marke, fehler);
  if (marken.alleLeer) {
    fehler.melde(FehlerRegel::KeineEingabe);
  }
  DurchschnittErgebnis ergebnis;
  if (fehler.gesetzt()) {
    ergebnis.fehler = std::move(fehler).liste();
    return ergebnis;
  }
  ergebnis.mittel = mittelwert(marken.summe, marken.anzahl);
  ergebnis.text =
      mitPrefix("  ", DurchschnittText(ergebnis.mittel.wert, precision, decimalSeparator));
  return ergebnis;
}

}  // namespace

ExactFraction exactAverage(const Mittelwert& mittel) {
  return {mittel.summe, mittel.anzahl};
}

std::optional<ExactFraction> exactWeighted(const ExactFraction& erster,
                                           const ExactFraction& zweiter,
                                           const GenutzteWichtung& wichtung) {
  const ExactFraction hundred = ExactFraction::whole(100);
  const auto prozent = ExactFraction::ofDecimal(wichtung.prozent);
  if (!prozent || (wichtung.prozent.negative && !prozent->numerator.isZero()) ||
      *prozent > hundred) {
    return std::nullopt;
  }
  const ExactFraction sum = erster * *prozent + zweiter * (hundred - *prozent);
  return ExactFraction{sum.numerator, sum.denominator * Natural(100)};
}

NotenWErgebnis Rechne_Noten_W(const NotenWEingabe& eingabe, std::string_view decimalSeparator) {
  NotenWErgebnis ergebnis;
  Fehler fehler(Seite::Noten_W);
  unsigned kSumme = 0, kAnzahl = 0;
  double w = 0.0;
  double restWichtung = 1.0;

  const int n = eingabe.anzahlKlassenarbeiten;
  if (n < 0 || n > static_cast<int>(kKlassenarbeitFelder)) {
    fehler.melde(FehlerRegel::KeineAuswahl);  // no radio button for the count is checked
  } else if (n >= 1) {
    if (const auto gewaehlt = gewaehlteWichtung(eingabe.wichtung, eingabe.wichtungText, false,
                                                fehler, decimalSeparator)) {
      w = *gewaehlt;
      restWichtung = RestWichtung(w);
    }
    // Every shown class-test field must hold a grade.
    for (std::size_t i = 0; i < static_cast<std::size_t>(n); ++i) {
      const std::string& text = eingabe.klassenarbeiten[i];
      if (text.empty()) {
        fehler.melde(FeldRolle::Klassenarbeit, i + 1, text, FehlerRegel::LeereKlassenarbeit);
      } else if (const std::optional<std::int32_t> note = NoteAusText(text)) {
        kSumme += static_cast<unsigned>(*note);
        ++kAnzahl;
      } else {
        fehler.melde(FeldRolle::Klassenarbeit, i + 1, text, FehlerRegel::KeineNote);
      }
    }
  }

  const Marken sonstige = liesMarken(eingabe.sonstigeNoten, NoteAusText, FehlerRegel::KeineNote,
                                     FeldRolle::SonstigeLeistung, fehler);
  if (sonstige.alleLeer) {
    fehler.melde(FehlerRegel::KeineEingabe);
  }
  // A page on which nothing was typed says so first, before the fields that need a mark.
  bool klassenarbeitenLeer = true;
  for (int i = 0; i < std::clamp(n, 0, static_cast<int>(kKlassenarbeitFelder)); ++i) {
    klassenarbeitenLeer = klassenarbeitenLeer && eingabe.klassenarbeiten[std::size_t(i)].empty();
  }
  if (sonstige.alleLeer && klassenarbeitenLeer) {
    fehler.meldeZuerst(FehlerRegel::LeereSeite);
  }

  if (fehler.gesetzt()) {
    ergebnis.fehler = std::move(fehler).liste();
    return ergebnis;
  }

  ergebnis.sonstigeMittel = mittelwert(sonstige.summe, sonstige.anzahl);
  const double aL = ergebnis.sonstigeMittel.wert;
  ergebnis.lDurchschnitt = mitPrefix(" ", DurchschnittText(aL, notenPrecision, decimalSeparator));
  if (n == 0) {
    // Without class tests the grade is the other grades' average, shown as that field shows it.
    ergebnis.notenDurchschnitt = ergebnis.lDurchschnitt;
    ergebnis.note = GanzeNoteText(aL);
    return ergebnis;
  }
  ergebnis.klassenarbeitenMittel = mittelwert(kSumme, kAnzahl);
  const double aK = ergebnis.klassenarbeitenMittel->wert;
  ergebnis.kDurchschnitt = mitPrefix(" ", DurchschnittText(aK, notenPrecision, decimalSeparator));
  ergebnis.wichtung =
      genutzteWichtung(gewaehltesProzent(eingabe.wichtung, eingabe.wichtungText, decimalSeparator),
                       eingabe.wichtung == KlassenarbeitWichtung::Andere, w, restWichtung);
  const double g = GewichteterWert(aK, w, aL, restWichtung);
  ergebnis.gewichtet =
      GewichteteZahl{g, gewichtetExakt(g, exactAverage(*ergebnis.klassenarbeitenMittel),
                                       exactAverage(ergebnis.sonstigeMittel), *ergebnis.wichtung)};
  ergebnis.notenDurchschnitt =
      mitPrefix("  ", DurchschnittText(g, notenPrecision, decimalSeparator));
  ergebnis.note = GanzeNoteText(g);
  return ergebnis;
}

PunkteWErgebnis Rechne_Punkte_W(const PunkteWEingabe& eingabe, std::string_view decimalSeparator) {
  PunkteWErgebnis ergebnis;
  Fehler fehler(Seite::Punkte_W);

  double w = 0.0;
  double restWichtung = 1.0;
  if (const auto gewaehlt = gewaehlteWichtung(eingabe.wichtung, eingabe.wichtungText, true, fehler,
                                              decimalSeparator)) {
    w = *gewaehlt;
    restWichtung = RestWichtung(w);
  }

  // The exam is required.
  const std::optional<std::int32_t> klausur = PunkteAusText(eingabe.klausur);
  if (eingabe.klausur.empty()) {
    fehler.melde(FeldRolle::Klausur, 0, eingabe.klausur, FehlerRegel::LeereKlausur);
  } else if (!klausur) {
    fehler.melde(FeldRolle::Klausur, 0, eingabe.klausur, FehlerRegel::KeinePunkte);
  }

  const Marken sonstige = liesMarken(eingabe.sonstigePunkte, PunkteAusText,
                                     FehlerRegel::KeinePunkte, FeldRolle::SonstigeLeistung, fehler);
  if (sonstige.alleLeer) {
    fehler.melde(FehlerRegel::KeineEingabe);
  }
  // A page on which nothing was typed says so first, before the fields that need a mark.
  if (sonstige.alleLeer && eingabe.klausur.empty()) {
    fehler.meldeZuerst(FehlerRegel::LeereSeite);
  }

  if (fehler.gesetzt()) {
    ergebnis.fehler = std::move(fehler).liste();
    return ergebnis;
  }

  ergebnis.sonstigeMittel = mittelwert(sonstige.summe, sonstige.anzahl);
  const double durchschnitt = ergebnis.sonstigeMittel.wert;
  ergebnis.pDurchschnitt =
      mitPrefix(" ", DurchschnittText(durchschnitt, punktePrecision, decimalSeparator));
  const double wert = GewichteterWert(*klausur, w, durchschnitt, restWichtung);
  ergebnis.gewichteterWert = wert;
  ergebnis.klausurPunkte = *klausur;
  ergebnis.wichtung =
      genutzteWichtung(gewaehltesProzent(eingabe.wichtung, eingabe.wichtungText, decimalSeparator),
                       eingabe.wichtung == KlausurWichtung::Andere, w, restWichtung);
  ergebnis.gewichtet = {
      wert, gewichtetExakt(wert, ExactFraction::whole(static_cast<std::uint64_t>(*klausur)),
                           exactAverage(ergebnis.sonstigeMittel), ergebnis.wichtung)};
  // The weighted value is shown with the grades' precision: 12.375 reads "12,380".
  ergebnis.punkteDurchschnitt =
      mitPrefix("  ", DurchschnittText(wert, notenPrecision, decimalSeparator));
  ergebnis.punkte = GanzePunkteText(wert);
  return ergebnis;
}

DurchschnittErgebnis Rechne_Noten_D(const std::array<std::string, kDurchschnittFelder>& noten,
                                    std::string_view decimalSeparator) {
  return Durchschnitt(noten, NoteAusText, FehlerRegel::KeineNote, Seite::Noten_D, notenPrecision,
                      decimalSeparator);
}

DurchschnittErgebnis Rechne_Punkte_D(const std::array<std::string, kDurchschnittFelder>& punkte,
                                     std::string_view decimalSeparator) {
  return Durchschnitt(punkte, PunkteAusText, FehlerRegel::KeinePunkte, Seite::Punkte_D,
                      punktePrecision, decimalSeparator);
}

}  // namespace ferolim
