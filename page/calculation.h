// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Each calculation described once, for every client: the calculator page that shows it and the
// page "Klasse" that runs it for every student of a pasted class. A description holds the
// calculation's entry fields by role and number, how its choices and a row of marks become its
// input, the run (the core's Rechne_* and its Rechenweg) that gives the page's outcome, and the
// result columns. A new calculation is one more description in page/calculation.cpp.

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "core/calculations.h"
#include "core/fehler.h"
#include "page/page_outcome.h"

namespace ferolim {

// A calculation and its choices, as on its page.
struct CalculationSetup {
  Seite seite = Seite::Noten_W;
  int anzahlKlassenarbeiten = 1;  // Noten_W: 0 ("keine") to 4 ("vier")
  KlassenarbeitWichtung klassenarbeitWichtung = KlassenarbeitWichtung::W30;
  std::string klassenarbeitWichtungText;  // typed, for KlassenarbeitWichtung::Andere
  KlausurWichtung klausurWichtung = KlausurWichtung::W40;
  std::string klausurWichtungText;  // typed, for KlausurWichtung::Andere

  friend bool operator==(const CalculationSetup&, const CalculationSetup&) = default;
};

// What a calculation reads: its choices and the text of each of its mark fields, in the order of
// its mark families (on Noten_W: KA1_Edit1 to KA4_Edit1, then L1_Edit1 to L39_Edit1). A text
// beyond the fields is not read; a missing one is empty.
struct CalculationInput {
  CalculationSetup setup;
  std::vector<std::string> marks;
};

// The entry fields of one role on a page: numbered `prefix` 1 `suffix` to `prefix` count `suffix`
// ("L1_Edit1" to "L39_Edit1"), or, with count 0, the one field of a role without a number, named
// `prefix` alone ("KL1_Edit2", "KA_andereW_Edit1").
struct FieldFamily {
  FeldRolle rolle = FeldRolle::Keins;
  std::string_view prefix;
  std::string_view suffix;
  int count = 0;
  // Only as many of the family as class tests are chosen take marks (and are shown).
  bool countedByChoice = false;
  // What one of the family's fields and several are called in a message ("Klassenarbeit",
  // "Klassenarbeiten"; "Klausur").
  std::string_view one;
  std::string_view many;

  bool numbered() const { return count > 0; }
  int size() const { return numbered() ? count : 1; }
  // How many of its fields a row of marks fills with these choices.
  int slotCount(const CalculationSetup& setup) const {
    return countedByChoice ? setup.anzahlKlassenarbeiten : size();
  }
  // The layout name of field `nummer` (from 1; 0 for the field without a number).
  std::string nameOf(int nummer) const;
};

// The layout rows of the family's fields, by number.
std::vector<int> fieldRows(const FieldFamily& family);

// A result column: its result field, whose label heads the column, and whether the one-line
// results ("Durchschnitt 3,375, Note 3") name it.
struct ResultColumn {
  std::string_view field;
  bool inSummary = false;
};

struct Calculation {
  Seite seite;
  bool punkte;                  // its marks are points "00" to "15", else grades "1" to "6"
  std::string_view page;        // the calculator page's layout name ("Noten_W")
  std::string_view button;      // its calculate button
  std::string_view mainResult;  // the field of the error display
  // The mark fields, in the order the calculation reads them and a row of marks fills them.
  std::vector<FieldFamily> marks;
  // The typed weight's field, where the page has one (rolle Keins otherwise), and the choice
  // that holds its text.
  FieldFamily typedWeight;
  std::string CalculationSetup::*typedWeightText;
  std::vector<ResultColumn> columns;  // in the page's order
  // The core's calculation and Rechenweg for `input`, with the locale's separator.
  PageOutcome (*run)(const CalculationInput& input, std::string_view decimalSeparator);

  // How many mark fields a row of marks may fill with these choices.
  int markSlotCount(const CalculationSetup& setup) const;
  // The input for a row of marks: the marks into the fields in order, class tests (or the
  // Klausur) first, as far as the choices show fields. At most markSlotCount(setup) marks.
  CalculationInput inputFor(const CalculationSetup& setup,
                            std::span<const std::string> rowOfMarks) const;
  // Where a refused field stands in a row of marks with these choices; -1 for a refusal that
  // names no mark (no mark at all, the typed weight).
  int markSlotOf(const CalculationSetup& setup, const Fehlerstelle& stelle) const;
  // The index into CalculationInput::marks of the field that mark `slot` of a row fills with these
  // choices; -1 beyond the last.
  int markIndexOfSlot(const CalculationSetup& setup, int slot) const;
  // The index into CalculationInput::marks of the family's field `nummer` (from 1).
  int markIndex(FeldRolle rolle, int nummer) const;
  int markFieldCount() const;
  // What a row of marks goes into with these choices, in words ("2 Klassenarbeiten und 39
  // sonstige Leistungen", "Klausur und 16 sonstige Leistungen", "40 Noten").
  std::string markSlotsInWords(const CalculationSetup& setup) const;

  // The result fields' texts as the page shows them, in column order, each without the blanks
  // that align it in its field: after a refusal "Error" in the main result's column.
  std::vector<std::string> shownResults(const PageOutcome& outcome) const;
};

// The four calculations, in the pages' order.
const Calculation& calculationOf(Seite seite);
std::span<const Seite> calculations();

// The entry field that holds a refused text, by the refusal's page, role and number, from its
// calculation's field families; nothing for a reason that names no field. A role or number that
// no field of the page has is a fault of the program and ends it with a message.
std::optional<int> fieldOfRefusal(const Fehlerstelle& stelle);

// The refusal as one German sentence that names the field by its label in the layout.
std::string refusalReason(const Fehlerstelle& stelle);

// What the error display writes into a page's main result field.
inline constexpr std::string_view kFehlerText = "  Error";

}  // namespace ferolim
