// SPDX-License-Identifier: GPL-3.0-or-later
// Each calculation's one description: the fields it names are its page's, and a row of marks
// lands in the fields a user would type it into.

#include "page/calculation.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "page/layout.h"

namespace ferolim {
namespace {

// Climbs the layout from the row through parentRow until it meets the page or the index turns
// negative. A row counts as lying on itself, and nesting may be of any depth.
bool onPage(int row, int page) {
  for (int at = row; at >= 0; at = parentRow(at)) {
    if (at == page) {
      return true;
    }
  }
  return false;
}

TEST(Calculation, NamesOnlyControlsOfItsOwnPage) {
  for (const Seite seite : calculations()) {
    const Calculation& calculation = calculationOf(seite);
    SCOPED_TRACE(std::string(calculation.page));
    EXPECT_EQ(calculation.seite, seite);
    const int page = rowOf(calculation.page);
    // A copy, so that the typed weight can join the list without changing the shared description.
    std::vector<FieldFamily> entries = calculation.marks;
    // Keins stands for a calculation with no typed weight, which has no field to look up.
    if (calculation.typedWeight.rolle != FeldRolle::Keins) {
      entries.push_back(calculation.typedWeight);
    }
    for (const FieldFamily& family : entries) {
      for (const int row : fieldRows(family)) {
        EXPECT_EQ(layoutRow(row).kind, ControlKind::Entry) << layoutRow(row).name;
        EXPECT_TRUE(onPage(row, page)) << layoutRow(row).name;
      }
    }
    EXPECT_EQ(layoutRow(rowOf(calculation.button)).kind, ControlKind::Button);
    // The main result has to be one of the calculation's own columns; the loop remembers whether
    // any column matched.
    bool mainAmongColumns = false;
    for (const ResultColumn& column : calculation.columns) {
      EXPECT_EQ(layoutRow(rowOf(column.field)).kind, ControlKind::Display) << column.field;
      EXPECT_TRUE(onPage(rowOf(column.field), page)) << column.field;
      mainAmongColumns = mainAmongColumns || column.field == calculation.mainResult;
    }
    EXPECT_TRUE(mainAmongColumns);
  }
}

TEST(Calculation, ARowOfMarksFillsTheShownFieldsInOrder) {
  const Calculation& notenW = calculationOf(Seite::Noten_W);
  CalculationSetup setup;
  setup.anzahlKlassenarbeiten = 2;
  const std::vector<std::string> row{"1", "2", "3", "4"};
  // Two shown Klassenarbeit fields and 39 for the other marks give 41 slots, numbered 0 to 40.
  EXPECT_EQ(notenW.markSlotCount(setup), 2 + 39);
  const CalculationInput input = notenW.inputFor(setup, row);
  // The input has a place for every mark field, shown or not, so its size does not depend on the
  // setup.
  ASSERT_EQ(input.marks.size(), std::size_t(notenW.markFieldCount()));
  EXPECT_EQ(input.marks[std::size_t(notenW.markIndex(FeldRolle::Klassenarbeit, 2))], "2");
  // With two Klassenarbeiten set, the third field is passed over and stays empty; the row's "3"
  // goes on to the first SonstigeLeistung.
  EXPECT_EQ(input.marks[std::size_t(notenW.markIndex(FeldRolle::Klassenarbeit, 3))], "");
  EXPECT_EQ(input.marks[std::size_t(notenW.markIndex(FeldRolle::SonstigeLeistung, 1))], "3");
  EXPECT_EQ(input.marks[std::size_t(notenW.markIndex(FeldRolle::SonstigeLeistung, 2))], "4");

  // A refused field back to its place in the row; none for a field the row does not fill.
  const struct {
    FeldRolle rolle;
    int nummer;
    // Counted from 0, or -1 for no slot. SonstigeLeistung 39 gives 2 + 39 - 1 = 40: the setup
    // decides, not the four marks in the row.
    int slot;
  } cases[] = {{FeldRolle::Klassenarbeit, 2, 1},    {FeldRolle::Klassenarbeit, 3, -1},
               {FeldRolle::SonstigeLeistung, 1, 2}, {FeldRolle::SonstigeLeistung, 39, 40},
               {FeldRolle::Wichtung, 0, -1},        {FeldRolle::Keins, 0, -1}};
  for (const auto& c : cases) {
    Fehlerstelle stelle;
    stelle.rolle = c.rolle;
    stelle.nummer = c.nummer;
    EXPECT_EQ(notenW.markSlotOf(setup, stelle), c.slot) << c.nummer;
  }

  // The Klausur first, then the other marks.
  const Calculation& punkteW = calculationOf(Seite::Punkte_W);
  CalculationSetup points;
  points.seite = Seite::Punkte_W;
  const CalculationInput exam = punkteW.inputFor(points, row);
  EXPECT_EQ(exam.marks[std::size_t(punkteW.markIndex(FeldRolle::Klausur, 0))], "1");
  EXPECT_EQ(exam.marks[std::size_t(punkteW.markIndex(FeldRolle::SonstigeLeistung, 1))], "2");
  Fehlerstelle klausur;
  klausur.rolle = FeldRolle::Klausur;
  EXPECT_EQ(punkteW.markSlotOf(points, klausur), 0);
}

TEST(Calculation, TheRunGivesTextsByColumnAndTheSummaryByLabel) {
  const Calculation& notenW = calculationOf(Seite::Noten_W);
  CalculationSetup setup;
  setup.anzahlKlassenarbeiten = 2;
  // Klassenarbeiten: (3 + 2) / 2 = 2,5. Others: (4 + 3 + 5 + 3) / 4 = 3,75. The expected 3,375 is
  // 0.3 * 2,5 + 0.7 * 3,75, so it depends on the setup's default weight.
  const std::vector<std::string> row{"3", "2", "4", "3", "5", "3"};
  const PageOutcome outcome = notenW.run(notenW.inputFor(setup, row), ",");
  ASSERT_TRUE(outcome.hasResults());
  EXPECT_EQ(notenW.shownResults(outcome),
            (std::vector<std::string>{"2,500", "3,750", "3,375", "3"}));
  // The summary leaves out the two partial averages; the argument only joins its parts.
  EXPECT_EQ(outcome.summaryText("; "), "Durchschnitt 3,375; Note 3");

  // The "7" is in slot 1, hence „Klassenarbeit 2“ in the reason.
  const std::vector<std::string> wrong{"3", "7"};
  const PageOutcome refused = notenW.run(notenW.inputFor(setup, wrong), ",");
  ASSERT_TRUE(refused.refused());
  // A refusal keeps all four columns: "Error" stands where the average was, and the others are
  // blank.
  EXPECT_EQ(notenW.shownResults(refused), (std::vector<std::string>{"", "", "Error", ""}));
  EXPECT_EQ(refused.summaryText("; "), refused.reason);
  EXPECT_EQ(refused.reason, "„Klassenarbeit 2“: „7“ ist keine Note (1 bis 6)");
}

}  // namespace
}  // namespace ferolim
