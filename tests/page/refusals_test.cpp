// SPDX-License-Identifier: GPL-3.0-or-later
// How a refused text shows: the main result names the first refused field, every refused field is
// marked with its own reason, and each field is named by its label in the layout.

#include <gtest/gtest.h>

#include "page/calculation.h"
#include "page/form.h"
#include "page_support.h"

namespace ferolim {
namespace {

using test::Names;
using test::text;

// The refusals the core reports by page, role and number, and the field and label they name.
TEST(Refusals, EachRefusalFindsItsFieldAndItsLabel) {
  // Each row pairs a refusal with the control it must lead to and the full sentence the user
  // reads. An empty field name means that the refusal belongs to no single field, as in the last
  // row.
  const struct {
    Fehlerstelle stelle;
    const char* field;
    const char* reason;
  } cases[] = {
      {{FeldRolle::SonstigeLeistung, 5, "7", FehlerRegel::KeineNote, Seite::Noten_W},
       "L5_Edit1",
       "„sonstige Leistung 5“: „7“ ist keine Note (1 bis 6)"},
      {{FeldRolle::SonstigeLeistung, 39, "3 ", FehlerRegel::KeineNote, Seite::Noten_W},
       "L39_Edit1",
       "„sonstige Leistung 39“: „3 “ ist keine Note (1 bis 6)"},
      {{FeldRolle::Klassenarbeit, 3, "0", FehlerRegel::KeineNote, Seite::Noten_W},
       "KA3_Edit1",
       "„Klassenarbeit 3“: „0“ ist keine Note (1 bis 6)"},
      {{FeldRolle::Klassenarbeit, 2, "", FehlerRegel::LeereKlassenarbeit, Seite::Noten_W},
       "KA2_Edit1",
       "„Klassenarbeit 2“: keine Note eingetragen (1 bis 6)"},
      {{FeldRolle::Marke, 40, "x", FehlerRegel::KeineNote, Seite::Noten_D},
       "N40_Edit3",
       "„Note 40“: „x“ ist keine Note (1 bis 6)"},
      {{FeldRolle::Marke, 3, "9", FehlerRegel::KeinePunkte, Seite::Punkte_D},
       "P3_Edit4",
       "„Punkte 3“: „9“ – Punkte immer zweistellig (00 bis 15)"},
      {{FeldRolle::SonstigeLeistung, 16, "a", FehlerRegel::KeinePunkte, Seite::Punkte_W},
       "P16_Edit2",
       "„sonstige Leistung 16“: „a“ ist keine Punktzahl (00 bis 15)"},
      {{FeldRolle::Klausur, 0, "", FehlerRegel::LeereKlausur, Seite::Punkte_W},
       "KL1_Edit2",
       "„Klausur“: keine Punkte eingetragen (00 bis 15)"},
      {{FeldRolle::Wichtung, 0, "", FehlerRegel::WichtungKeineZahl, Seite::Noten_W},
       "KA_andereW_Edit1",
       "„Wichtung der Klassenarbeiten“: keine Zahl eingetragen"},
      {{FeldRolle::Wichtung, 0, "3x", FehlerRegel::WichtungKeineZahl, Seite::Punkte_W},
       "KL1_andereW_Edit2",
       "„Wichtung der Klausur“: „3x“ ist keine Zahl"},
      {{FeldRolle::Keins, 0, "", FehlerRegel::KeineEingabe, Seite::Punkte_D},
       "",
       "Keine Punkte eingetragen"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.reason);
    const std::optional<int> field = fieldOfRefusal(c.stelle);
    // A refusal without a field comes back as an empty optional, which is turned into "" here so
    // that it can be compared with the table like the others.
    EXPECT_EQ(field ? std::string(layoutRow(*field).name) : "", c.field);
    EXPECT_EQ(refusalReason(c.stelle), c.reason);
  }
}

// A field that cannot be found must stop the process instead of yielding some other row. The
// second argument of each check is a pattern sought in what the dying process prints to stderr.
TEST(RefusalsDeathTest, ARefusalOfAFieldThePageDoesNotHaveEndsTheProgram) {
  // Number 39 of the same role and page is found in the test above, while 40 ends the program with
  // the name it looked for.
  EXPECT_DEATH_IF_SUPPORTED(fieldOfRefusal({FeldRolle::SonstigeLeistung, 40, "7",
                                            FehlerRegel::KeineNote, Seite::Noten_W}),
                            "L40_Edit1");
  // Here the number does not matter: the page Noten_D has no field for the role Klausur at all.
  EXPECT_DEATH_IF_SUPPORTED(
      fieldOfRefusal({FeldRolle::Klausur, 0, "7", FehlerRegel::KeinePunkte, Seite::Noten_D}),
      "role");
}

// Collects the names by walking the layout rows, so they come in layout order and not in the order
// of typing. The expected lists below have to be written in that order.
Names refusedFields(const Form& form) {
  Names refused;
  for (const LayoutRow& row : layoutRows()) {
    if (form.state(std::string(row.name)).refused) {
      refused.emplace_back(row.name);
    }
  }
  return refused;
}

TEST(Refusals, EveryRefusedFieldIsMarkedAndTheFirstNamedOnTheResult) {
  Form form(",");
  form.choose("KA2_Radio1");
  form.choose("KA_andereW_Radio1");
  // Four texts are refused for what they hold: a negative weight, 7 and 0 outside 1 to 6, and a
  // letter. KA2_Edit1 is left empty on purpose, because the choice of two class tests makes it
  // required.
  test::fill(
      form, {{"KA_andereW_Edit1", "-5"}, {"KA1_Edit1", "7"}, {"L3_Edit1", "0"}, {"L6_Edit1", "x"}});
  form.press("Rechne_Button1");
  // The extra parentheses keep the commas between the braces from being read as separators of the
  // macro's arguments.
  EXPECT_EQ(refusedFields(form),
            (Names{"KA_andereW_Edit1", "KA1_Edit1", "KA2_Edit1", "L3_Edit1", "L6_Edit1"}));
  // The weight comes first among the refused fields, so its reason must show in four places: the
  // page, the main result, the one-line results and the button.
  const std::string first =
      "„Wichtung der Klassenarbeiten“: „-5“ % ist negativ (0 bis unter 100 %)";
  EXPECT_EQ(form.notenW().errorReason(), first);
  EXPECT_EQ(form.state("NotenDurchschnitt_Edit1").description, first);
  EXPECT_EQ(form.notenW().resultsText(", "), first);
  EXPECT_EQ(form.state("Rechne_Button1").description, first);
  EXPECT_EQ(form.state("KA2_Edit1").description,
            "„Klassenarbeit 2“: keine Note eingetragen (1 bis 6)");
  EXPECT_EQ(form.state("L6_Edit1").description,
            "„sonstige Leistung 6“: „x“ ist keine Note (1 bis 6)");
  // The other result fields keep what they showed.
  EXPECT_EQ(text(form, "Note_Edit1"), "");

  // The next press clears the marks with the page.
  form.press("Rechne_Button1");
  // An empty list also shows that this press did not calculate again, since the same texts would
  // have been refused once more.
  EXPECT_EQ(refusedFields(form), Names{});
  EXPECT_EQ(form.state("L6_Edit1").description, "");
  EXPECT_EQ(form.notenW().errorReason(), "");
}

TEST(Refusals, APageWithNothingTypedSaysSoWithoutMarkingAField) {
  const struct {
    const char* button;
    const char* reason;
  } cases[] = {
      {"Rechne_Button1", "Keine Note eingetragen"},
      {"Rechne_Button2", "Keine Punkte eingetragen"},
      {"Rechne_Button3", "Keine Note eingetragen"},
      {"Rechne_Button4", "Keine Punkte eingetragen"},
  };
  for (const auto& c : cases) {
    // A new form for each case keeps the refusal of one page from reaching the next.
    Form form(",");
    form.press(c.button);
    EXPECT_EQ(form.pageOf(rowOf(c.button))->errorReason(), c.reason) << c.button;
  }
  // The weighted pages mark their required fields all the same.
  Form form(",");
  form.press("Rechne_Button2");
  // The page's reason is the general one, yet the empty Klausur field is still marked, and it
  // alone.
  EXPECT_EQ(refusedFields(form), Names{"KL1_Edit2"});
}

TEST(Refusals, AChoiceTakesTheMarksAway) {
  Form form(",");
  // 7 and 1 lie within 00 to 15 but have one digit, and points must have two, so both are refused.
  test::fill(form, {{"KL1_Edit2", "7"}, {"P2_Edit2", "1"}});
  form.press("Rechne_Button2");
  EXPECT_EQ(refusedFields(form), (Names{"KL1_Edit2", "P2_Edit2"}));
  // No button is pressed after the choice: choosing a weight must end the error state by itself.
  form.choose("KL1_W50_Radio2");
  EXPECT_EQ(refusedFields(form), Names{});
  EXPECT_FALSE(form.punkteW().showsError());
}

}  // namespace
}  // namespace ferolim
