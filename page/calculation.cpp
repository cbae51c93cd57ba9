// SPDX-License-Identifier: GPL-3.0-or-later
#include "page/calculation.h"

#include <array>
#include <optional>
#include <utility>

#include "core/rechenweg.h"
#include "page/layout.h"
#include "page/shown_text.h"

namespace ferolim {

namespace {

// Skips only ' ' characters, so "  Error" becomes "Error" and a text of blanks alone becomes
// empty. The result is a view into `text` and is valid only as long as the caller's string.
std::string_view withoutLeadingBlanks(std::string_view text) {
  const auto first = text.find_first_not_of(' ');
  return first == std::string_view::npos ? std::string_view() : text.substr(first);
}

// The page's one reason comes from the first refusal; the whole list is kept as well, so that each
// refused field can be marked with its own.
PageOutcome refusedOutcome(std::vector<Fehlerstelle> fehler) {
  PageOutcome outcome;
  outcome.state = PageOutcome::State::Refused;
  if (!fehler.empty()) {
    outcome.reason = refusalReason(fehler.front());
  }
  // The move comes last because the reason above is still read from the first element.
  outcome.refusals = std::move(fehler);
  return outcome;
}

// The outcome of a successful calculation: `texts` in column order (a field without a text is not
// written), the core's result and the Rechenweg's lines.
template <typename Ergebnis>
PageOutcome resultsOutcome(Seite seite, std::vector<std::optional<std::string>> texts,
                           Ergebnis ergebnis, std::vector<std::string> rechenweg) {
  const std::vector<ResultColumn>& columns = calculationOf(seite).columns;
  PageOutcome outcome;
  outcome.state = PageOutcome::State::Results;
  // `texts` and `columns` are matched by position alone, so a caller may pass fewer texts than the
  // page has columns but never more. A skipped text keeps its place, and the later ones stay
  // aligned.
  for (std::size_t column = 0; column < texts.size(); ++column) {
    if (!texts[column]) {
      continue;
    }
    const int row = rowOf(columns[column].field);
    // This is a view into the text that is moved away below, so the summary entry has to copy from
    // it before that move.
    const std::string_view shown = trimmed(*texts[column]);
    // A text of blanks alone is still written to its field but gets no entry in the summary, where
    // it would leave a label without a value.
    if (columns[column].inSummary && !shown.empty()) {
      std::string named(labelOf(row));
      named += ' ';
      named += shown;
      outcome.summary.push_back(std::move(named));
    }
    outcome.resultTexts.push_back({row, std::move(*texts[column])});
  }
  outcome.ergebnis = std::move(ergebnis);
  // The joined text is built from the lines before they are moved into the outcome on the next
  // line.
  outcome.rechenwegText = RechenwegText(rechenweg);
  outcome.rechenweg = std::move(rechenweg);
  return outcome;
}

// The texts of `count` marks from `first` on; a text beyond the input is empty.
template <std::size_t N>
std::array<std::string, N> marksFrom(const CalculationInput& input, std::size_t first) {
  std::array<std::string, N> texts;
  for (std::size_t n = 0; n < N && first + n < input.marks.size(); ++n) {
    texts[n] = input.marks[first + n];
  }
  return texts;
}

// Relies on the mark order of the Noten_W description: the class tests take the first
// kKlassenarbeitFelder places, the other marks follow. All class test places are passed on
// whatever the choice is; `anzahlKlassenarbeiten` goes along with them.
PageOutcome runNotenW(const CalculationInput& input, std::string_view separator) {
  NotenWEingabe eingabe;
  eingabe.anzahlKlassenarbeiten = input.setup.anzahlKlassenarbeiten;
  eingabe.wichtung = input.setup.klassenarbeitWichtung;
  eingabe.wichtungText = input.setup.klassenarbeitWichtungText;
  eingabe.klassenarbeiten = marksFrom<kKlassenarbeitFelder>(input, 0);
  eingabe.sonstigeNoten = marksFrom<kSonstigeNotenFelder>(input, kKlassenarbeitFelder);
  NotenWErgebnis ergebnis = Rechne_Noten_W(eingabe, separator);
  if (ergebnis.hatFehler()) {
    return refusedOutcome(std::move(ergebnis.fehler));
  }
  // Has to run while `ergebnis` is still whole, since the result is moved into the outcome at the
  // end.
  std::vector<std::string> rechenweg = Rechenweg_Noten_W(eingabe, ergebnis, separator);
  // The texts first: the result is moved into the outcome beside them.
  std::vector<std::optional<std::string>> texts{ergebnis.kDurchschnitt, ergebnis.lDurchschnitt,
                                                ergebnis.notenDurchschnitt, ergebnis.note};
  return resultsOutcome(Seite::Noten_W, std::move(texts), std::move(ergebnis),
                        std::move(rechenweg));
}

// The Klausur is a family without a number and takes exactly one place, index 0, so the other
// marks start at index 1. The three texts below follow the order of the Punkte_W columns.
PageOutcome runPunkteW(const CalculationInput& input, std::string_view separator) {
  PunkteWEingabe eingabe;
  eingabe.klausur = input.marks.empty() ? std::string() : input.marks.front();
  eingabe.wichtung = input.setup.klausurWichtung;
  eingabe.wichtungText = input.setup.klausurWichtungText;
  eingabe.sonstigePunkte = marksFrom<kSonstigePunkteFelder>(input, 1);
  PunkteWErgebnis ergebnis = Rechne_Punkte_W(eingabe, separator);
  if (ergebnis.hatFehler()) {
    return refusedOutcome(std::move(ergebnis.fehler));
  }
  std::vector<std::string> rechenweg = Rechenweg_Punkte_W(eingabe, ergebnis, separator);
  std::vector<std::optional<std::string>> texts{ergebnis.pDurchschnitt, ergebnis.punkteDurchschnitt,
                                                ergebnis.punkte};
  return resultsOutcome(Seite::Punkte_W, std::move(texts), std::move(ergebnis),
                        std::move(rechenweg));
}

// The page is a template parameter so that each instantiation has the plain signature that
// Calculation::run points to. Both branches of the choices on `noten` are compiled for either
// page, so the paired core functions must keep matching types.
template <Seite seite>
PageOutcome runDurchschnitt(const CalculationInput& input, std::string_view separator) {
  const std::array<std::string, kDurchschnittFelder> texts =
      marksFrom<kDurchschnittFelder>(input, 0);
  constexpr bool noten = seite == Seite::Noten_D;
  DurchschnittErgebnis ergebnis =
      noten ? Rechne_Noten_D(texts, separator) : Rechne_Punkte_D(texts, separator);
  if (ergebnis.hatFehler()) {
    return refusedOutcome(std::move(ergebnis.fehler));
  }
  std::vector<std::string> rechenweg = noten ? Rechenweg_Noten_D(texts, ergebnis, separator)
                                             : Rechenweg_Punkte_D(texts, ergebnis, separator);
  // The text is copied here because `ergebnis` is moved in the next statement.
  std::vector<std::optional<std::string>> written{ergebnis.text};
  return resultsOutcome(seite, std::move(written), std::move(ergebnis), std::move(rechenweg));
}

// With count 0 this still counts as a family of one field, with an empty name. Its role Keins is
// what marks it as absent, so the role has to be checked before a name or row is asked for.
constexpr FieldFamily kNoTypedWeight{FeldRolle::Keins, "", "", 0, false, "", ""};

// Built on the first call and kept until the program ends, so references into it, such as the one
// each CalculatorPage holds, stay valid. In each entry the order of the mark families must match
// the indices its run function reads, and the order of the columns must match the texts that
// function passes to resultsOutcome.
const std::array<Calculation, 4>& descriptions() {
  static const std::array<Calculation, 4> kDescriptions{
      Calculation{Seite::Noten_W,
                  false,
                  "Noten_W",
                  "Rechne_Button1",
                  "NotenDurchschnitt_Edit1",
                  {{FeldRolle::Klassenarbeit, "KA", "_Edit1", kKlassenarbeitFelder, true,
                    "Klassenarbeit", "Klassenarbeiten"},
                   {FeldRolle::SonstigeLeistung, "L", "_Edit1", kSonstigeNotenFelder, false,
                    "sonstige Leistung", "sonstige Leistungen"}},
                  {FeldRolle::Wichtung, "KA_andereW_Edit1", "", 0, false, "", ""},
                  &CalculationSetup::klassenarbeitWichtungText,
                  {{"KDurchschnitt_Edit1", false},
                   {"LDurchschnitt_Edit1", false},
                   {"NotenDurchschnitt_Edit1", true},
                   {"Note_Edit1", true}},
                  runNotenW},
      Calculation{Seite::Punkte_W,
                  true,
                  "Punkte_W",
                  "Rechne_Button2",
                  "PunkteDurchschnitt_Edit2",
                  {{FeldRolle::Klausur, "KL1_Edit2", "", 0, false, "Klausur", "Klausur"},
                   {FeldRolle::SonstigeLeistung, "P", "_Edit2", kSonstigePunkteFelder, false,
                    "sonstige Leistung", "sonstige Leistungen"}},
                  {FeldRolle::Wichtung, "KL1_andereW_Edit2", "", 0, false, "", ""},
                  &CalculationSetup::klausurWichtungText,
                  {{"PDurchschnitt_Edit2", false},
                   {"PunkteDurchschnitt_Edit2", true},
                   {"Punkte_Edit2", true}},
                  runPunkteW},
      Calculation{Seite::Noten_D,
                  false,
                  "Noten_D",
                  "Rechne_Button3",
                  "NotenDurchschnitt_Edit3",
                  {{FeldRolle::Marke, "N", "_Edit3", kDurchschnittFelder, false, "Note", "Noten"}},
                  kNoTypedWeight,
                  nullptr,
                  {{"NotenDurchschnitt_Edit3", true}},
                  runDurchschnitt<Seite::Noten_D>},
      Calculation{Seite::Punkte_D,
                  true,
                  "Punkte_D",
                  "Rechne_Button4",
                  "PunkteDurchschnitt_Edit4",
                  {{FeldRolle::Marke, "P", "_Edit4", kDurchschnittFelder, false, "Punktzahl",
                    "Punktzahlen"}},
                  kNoTypedWeight,
                  nullptr,
                  {{"PunkteDurchschnitt_Edit4", true}},
                  runDurchschnitt<Seite::Punkte_D>},
  };
  return kDescriptions;
}

// Kept separately from the descriptions: a page added to one must be added to the other, because
// calculationOf ends the program for a page it finds no description of.
constexpr std::array<Seite, 4> kSeiten = {Seite::Noten_W, Seite::Punkte_W, Seite::Noten_D,
                                          Seite::Punkte_D};

}  // namespace

// Prefix "L", suffix "_Edit1" and number 5 give "L5_Edit1". A family without a number ignores both
// `nummer` and the suffix. The number is not compared with `count` here.
std::string FieldFamily::nameOf(int nummer) const {
  if (!numbered()) {
    return std::string(prefix);
  }
  std::string name(prefix);
  name += std::to_string(nummer);
  name += suffix;
  return name;
}

// A family without a number gives one row; its count of 0 keeps the loop below from adding more.
std::vector<int> fieldRows(const FieldFamily& family) {
  std::vector<int> rows;
  if (!family.numbered()) {
    rows.push_back(rowOf(family.nameOf(0)));
  }
  for (int nummer = 1; nummer <= family.count; ++nummer) {
    rows.push_back(rowOf(family.nameOf(nummer)));
  }
  return rows;
}

// Counts hidden fields too, so it does not depend on the choices: 4 + 39 = 43 on Noten_W. This is
// the length of CalculationInput::marks.
int Calculation::markFieldCount() const {
  int count = 0;
  for (const FieldFamily& family : marks) {
    count += family.size();
  }
  return count;
}

std::string Calculation::markSlotsInWords(const CalculationSetup& setup) const {
  std::string words;
  for (const FieldFamily& family : marks) {
    const int slots = family.slotCount(setup);
    // A family that takes no marks is left out together with its "und": with no class tests
    // chosen, the words are just "39 sonstige Leistungen".
    if (slots == 0) {
      continue;
    }
    if (!words.empty()) {
      words += " und ";
    }
    if (family.numbered()) {
      words += std::to_string(slots);
      words += ' ';
      words += slots == 1 ? family.one : family.many;
    } else {
      words += family.one;
    }
  }
  return words;
}

// Unlike markFieldCount, this follows the choices: with 2 class tests on Noten_W it is 2 + 39 = 41
// of the 43 fields.
int Calculation::markSlotCount(const CalculationSetup& setup) const {
  int count = 0;
  for (const FieldFamily& family : marks) {
    count += family.slotCount(setup);
  }
  return count;
}

CalculationInput Calculation::inputFor(const CalculationSetup& setup,
                                       std::span<const std::string> rowOfMarks) const {
  CalculationInput input;
  input.setup = setup;
  // Sized to all fields first, so that every index found below exists and a field that gets no
  // mark stays empty.
  input.marks.resize(std::size_t(markFieldCount()));
  for (std::size_t slot = 0; slot < rowOfMarks.size(); ++slot) {
    const int at = markIndexOfSlot(setup, static_cast<int>(slot));
    // Once one slot lies beyond the last field, all later ones do too; the remaining marks are
    // dropped without a message.
    if (at < 0) {
      break;
    }
    input.marks[std::size_t(at)] = rowOfMarks[slot];
  }
  return input;
}

// Slots count only the fields the choices show, indices count all of them. With 2 class tests on
// Noten_W, slot 2 is past the first family: `slot` drops by 2 to 0 while `at` grows by 4, which
// gives index 4, the first other mark. Indices 2 and 3 belong to the hidden class tests and are
// passed over. `slot` counts from 0.
int Calculation::markIndexOfSlot(const CalculationSetup& setup, int slot) const {
  int at = 0;
  for (const FieldFamily& family : marks) {
    const int slots = family.slotCount(setup);
    if (slot < slots) {
      return at + slot;
    }
    slot -= slots;
    at += family.size();
  }
  return -1;
}

// Independent of the choices: on Noten_W the other mark number 5 is at 4 + (5 - 1) = 8. Only an
// unknown role gives -1; `nummer` is expected to lie within the family.
int Calculation::markIndex(FeldRolle rolle, int nummer) const {
  int at = 0;
  for (const FieldFamily& family : marks) {
    if (family.rolle == rolle) {
      return at + (family.numbered() ? nummer - 1 : 0);
    }
    at += family.size();
  }
  return -1;
}

// The way back from a refused field to its slot. With 2 class tests on Noten_W, other mark 1 is
// slot 2 + 0 = 2.
int Calculation::markSlotOf(const CalculationSetup& setup, const Fehlerstelle& stelle) const {
  int slot = 0;
  for (const FieldFamily& family : marks) {
    const int slots = family.slotCount(setup);
    if (family.rolle == stelle.rolle) {
      const int n = family.numbered() ? stelle.nummer - 1 : 0;
      // A number of 0 in a numbered family, or a field the choices hide, such as class test 3 when
      // 2 are chosen, has no slot.
      return n >= 0 && n < slots ? slot + n : -1;
    }
    slot += slots;
  }
  return -1;
}

// Gives one entry per column in every case, empty where there is nothing to show, so the entries
// can be matched to the columns by position.
std::vector<std::string> Calculation::shownResults(const PageOutcome& outcome) const {
  std::vector<std::string> shown;
  shown.reserve(columns.size());
  for (const ResultColumn& column : columns) {
    if (outcome.refused()) {
      shown.emplace_back(column.field == mainResult ? withoutLeadingBlanks(kFehlerText)
                                                    : std::string_view());
      continue;
    }
    const std::string* text = outcome.resultText(rowOf(column.field));
    shown.emplace_back(text != nullptr ? withoutLeadingBlanks(*text) : std::string_view());
  }
  return shown;
}

// Searches by page instead of using the enum value as an index, so the order of the descriptions
// does not matter here.
const Calculation& calculationOf(Seite seite) {
  for (const Calculation& calculation : descriptions()) {
    if (calculation.seite == seite) {
      return calculation;
    }
  }
  failLoudly("no calculation is described for the page number",
             std::to_string(static_cast<int>(seite)));
}

std::span<const Seite> calculations() {
  return kSeiten;
}

std::optional<int> fieldOfRefusal(const Fehlerstelle& stelle) {
  // Has to come before the search: on a page without a typed weight, `typedWeight` itself has the
  // role Keins and would match, leading to an empty field name.
  if (stelle.rolle == FeldRolle::Keins) {
    return std::nullopt;
  }
  const Calculation& calculation = calculationOf(stelle.seite);
  const FieldFamily* family = nullptr;
  for (const FieldFamily& marks : calculation.marks) {
    if (marks.rolle == stelle.rolle) {
      family = &marks;
    }
  }
  if (calculation.typedWeight.rolle == stelle.rolle) {
    family = &calculation.typedWeight;
  }
  if (family == nullptr) {
    failLoudly("a refusal names a role that its page has no field for, role number",
               std::to_string(static_cast<int>(stelle.rolle)));
  }
  const std::string name = family->nameOf(stelle.nummer);
  // The refusal's number is checked only here, by whether the layout has an entry field of the
  // resulting name.
  const std::optional<int> row = findRow(name);
  if (!row || layoutRow(*row).kind != ControlKind::Entry) {
    failLoudly("a refusal names no entry field of the layout:", name);
  }
  return row;
}

// A refusal that names no field is described with an empty label. Since the field is looked up
// through fieldOfRefusal, a role the page does not have ends the program here as well.
std::string refusalReason(const Fehlerstelle& stelle) {
  const std::optional<int> field = fieldOfRefusal(stelle);
  return FehlerBeschreibung(stelle, field ? labelOf(*field) : std::string_view());
}

}  // namespace ferolim
