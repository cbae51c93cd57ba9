#include "calculations.h"

#include "result_texts.h"
#include "tokens.h"
#include "weighting.h"

namespace ferolim {

namespace {

constexpr int notenPrecision = 4;
constexpr int punktePrecision = 5;

std::string mitPrefix(std::string_view prefix, const std::string& text) {
  std::string result(prefix);
  result += text;
  return result;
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

template <typename Wichtung>
double gewaehlteWichtung(Wichtung wichtung, const std::string& wichtungText, bool& Fehler,
                         std::string_view decimalSeparator) {
  if (const auto fest = festeWichtung(wichtung)) {
    return *fest;
  }
  if (wichtung != Wichtung::Andere) {
    Fehler = true;  // a value outside the enumeration: no radio button is checked
    return 0.0;
  }
  double w = 0.0;
  WichtungAusText(wichtungText, w, Fehler, decimalSeparator);
  return w;
}

// The plain average of both average pages: every non-empty text counts once.
template <typename Leser>
DurchschnittErgebnis Durchschnitt(const std::array<std::string, 40>& texte, Leser leser,
                                  int precision, std::string_view decimalSeparator) {
  bool Fehler = false;
  std::int32_t summe = 0;
  std::int32_t anzahl = 0;
  for (const std::string& text : texte) {
    std::int32_t wert = 0;
    leser(text, wert, Fehler);
    if (!text.empty()) {
      summe += wert;
      ++anzahl;
    }
  }
  if (Fehler || anzahl == 0) {
    return {true, std::string(FehlerText)};
  }
  const double durchschnitt = static_cast<double>(summe) / anzahl;
  return {false, mitPrefix("  ", DurchschnittText(durchschnitt, precision, decimalSeparator))};
}

}  // namespace

NotenWErgebnis Rechne_Noten_W(const NotenWEingabe& eingabe, std::string_view decimalSeparator) {
  NotenWErgebnis ergebnis;
  bool Fehler = false;
  unsigned kSumme = 0, kAnzahl = 0;
  unsigned lSumme = 0, lAnzahl = 0;
  double w = 0.0;
  double restWichtung = 1.0;

  const int n = eingabe.anzahlKlassenarbeiten;
  if (n < 0 || n > 4) {
    Fehler = true;  // no radio button for the number of class tests is checked
  } else if (n >= 1) {
    w = gewaehlteWichtung(eingabe.wichtung, eingabe.wichtungText, Fehler, decimalSeparator);
    restWichtung = 1.0 - w;
    if (!(restWichtung > 0.0)) {
      Fehler = true;  // a class-test weight of 100 % or more
    }
    bool leerFeld = false;
    unsigned summe = 0;
    for (int i = 0; i < n; ++i) {
      const std::string& text = eingabe.klassenarbeiten[static_cast<std::size_t>(i)];
      std::int32_t note = 0;
      NoteAusText(text, note, Fehler);
      leerFeld = leerFeld || text.empty();
      summe += static_cast<unsigned>(note);
    }
    if (leerFeld) {
      Fehler = true;  // every shown class-test field must hold a grade
    } else {
      kSumme = summe;
      kAnzahl = static_cast<unsigned>(n);
    }
  }

  for (const std::string& text : eingabe.sonstigeNoten) {
    std::int32_t note = 0;
    NoteAusText(text, note, Fehler);
    if (!text.empty()) {
      lSumme += static_cast<unsigned>(note);
      ++lAnzahl;
    }
  }

  if (Fehler || lAnzahl == 0) {
    ergebnis.fehler = true;
    ergebnis.notenDurchschnitt = std::string(FehlerText);
    return ergebnis;
  }

  const double aL = static_cast<double>(lSumme) / lAnzahl;
  ergebnis.lDurchschnitt = mitPrefix(" ", DurchschnittText(aL, notenPrecision, decimalSeparator));
  if (n == 0) {
    // Without class tests the grade is the other grades' average, shown as that field shows it.
    ergebnis.notenDurchschnitt = ergebnis.lDurchschnitt;
    ergebnis.note = GanzeNoteText(aL);
    return ergebnis;
  }
  const double aK = static_cast<double>(kSumme) / kAnzahl;
  ergebnis.kDurchschnitt = mitPrefix(" ", DurchschnittText(aK, notenPrecision, decimalSeparator));
  const double g = GewichteterWert(aK, w, aL, restWichtung);
  ergebnis.notenDurchschnitt =
      mitPrefix("  ", DurchschnittText(g, notenPrecision, decimalSeparator));
  ergebnis.note = GanzeNoteText(g);
  return ergebnis;
}

PunkteWErgebnis Rechne_Punkte_W(const PunkteWEingabe& eingabe, std::string_view decimalSeparator) {
  PunkteWErgebnis ergebnis;
  bool Fehler = false;

  std::int32_t klausur = 0;
  if (eingabe.klausur.empty()) {
    Fehler = true;  // the exam cannot be left out
  } else {
    PunkteAusText(eingabe.klausur, klausur, Fehler);
  }

  const double w =
      gewaehlteWichtung(eingabe.wichtung, eingabe.wichtungText, Fehler, decimalSeparator);
  const double restWichtung = 1.0 - w;
  if (restWichtung < 0.0) {
    Fehler = true;  // an exam weight above 100 %; exactly 100 % is accepted
  }

  unsigned summe = 0, anzahl = 0;
  for (const std::string& text : eingabe.sonstigePunkte) {
    std::int32_t punkte = 0;
    PunkteAusText(text, punkte, Fehler);
    if (!text.empty()) {
      summe += static_cast<unsigned>(punkte);
      ++anzahl;
    }
  }

  if (Fehler || anzahl == 0) {
    ergebnis.fehler = true;
    ergebnis.punkteDurchschnitt = std::string(FehlerText);
    return ergebnis;
  }

  const double durchschnitt = static_cast<double>(summe) / anzahl;
  ergebnis.pDurchschnitt =
      mitPrefix(" ", DurchschnittText(durchschnitt, punktePrecision, decimalSeparator));
  const double wert = GewichteterWert(klausur, w, durchschnitt, restWichtung);
  // The weighted value is shown with the grades' precision: 12.375 reads "12,380".
  ergebnis.punkteDurchschnitt =
      mitPrefix("  ", DurchschnittText(wert, notenPrecision, decimalSeparator));
  ergebnis.punkte = GanzePunkteText(wert);
  return ergebnis;
}

DurchschnittErgebnis Rechne_Noten_D(const std::array<std::string, 40>& noten,
                                    std::string_view decimalSeparator) {
  return Durchschnitt(noten, NoteAusText, notenPrecision, decimalSeparator);
}

DurchschnittErgebnis Rechne_Punkte_D(const std::array<std::string, 40>& punkte,
                                     std::string_view decimalSeparator) {
  return Durchschnitt(punkte, PunkteAusText, punktePrecision, decimalSeparator);
}

}  // namespace ferolim
