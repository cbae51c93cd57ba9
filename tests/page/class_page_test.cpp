// SPDX-License-Identifier: GPL-3.0-or-later
// The page "Klasse" through the Form as a view drives it, and a spreadsheet row pasted into the
// mark fields of the single pages.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "page/form.h"
#include "page_support.h"

namespace ferolim {
namespace {

using test::changedNames;
using test::focusOf;
using test::Names;
using test::text;
using test::visible;

// The expected focus is the field after the last one the paste reached, or the next stop once the
// family has run out: L39_Edit1 leads to Rechne_Button1, and the single shown class-test field
// leads to L1_Edit1. An empty cell still uses up its field, so "2;;4" reaches L3_Edit1 and leaves
// L2_Edit1 empty, while the closing line break adds no field.
TEST(FieldPaste, SpreadsOverTheFollowingFieldsOfTheFamilyAsIfTyped) {
  const struct {
    const char* field;
    std::string pasted;
    std::vector<std::pair<const char*, const char*>> texts;
    const char* focus;
  } cases[] = {
      {"L5_Edit1",
       "2\t3\t4",
       {{"L5_Edit1", "2"}, {"L6_Edit1", "3"}, {"L7_Edit1", "4"}},
       "L8_Edit1"},
      {"L1_Edit1",
       "2;;4\r\n",
       {{"L1_Edit1", "2"}, {"L2_Edit1", ""}, {"L3_Edit1", "4"}},
       "L4_Edit1"},
      // Cut to each field's length limit, as typing would be.
      {"N1_Edit3", "12 3", {{"N1_Edit3", "1"}, {"N2_Edit3", "3"}}, "N3_Edit3"},
      {"P1_Edit4", "9 10", {{"P1_Edit4", "9"}, {"P2_Edit4", "10"}}, "P3_Edit4"},
      // Past the family's last field nothing is written.
      {"L38_Edit1", "2 3 4 5", {{"L38_Edit1", "2"}, {"L39_Edit1", "3"}}, "Rechne_Button1"},
      // The hidden class-test fields end the family: one class test is chosen.
      {"KA1_Edit1", "2 3", {{"KA1_Edit1", "2"}, {"KA2_Edit1", ""}, {"L1_Edit1", ""}}, "L1_Edit1"},
      {"KL1_Edit2", "12 13", {{"KL1_Edit2", "12"}, {"P1_Edit2", ""}}, "P1_Edit2"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.field) + " " + c.pasted);
    // A fresh form for each case, so the choices at start apply and KA2_Edit1 is still hidden when
    // KA1_Edit1 is pasted into.
    Form form(",");
    // The result is optional because an empty one hands the paste back to the view, so it has to
    // be checked before it is dereferenced below.
    const std::optional<Changes> changes = form.paste(c.field, c.pasted);
    ASSERT_TRUE(changes.has_value());
    for (const auto& [name, expected] : c.texts) {
      EXPECT_EQ(text(form, name), expected) << name;
    }
    EXPECT_EQ(focusOf(*changes), c.focus);
    // The view shows none of the pasted texts yet: every filled field is a changed row.
    for (const auto& [name, expected] : c.texts) {
      // A field that is expected to stay empty need not be a changed row, because its text is the
      // same as before. The field pasted into is required in any case.
      if (*expected != '\0' || std::string(name) == c.field) {
        const Names changed = changedNames(*changes);
        EXPECT_NE(std::find(changed.begin(), changed.end(), name), changed.end()) << name;
      }
    }
  }
}

TEST(FieldPaste, WithoutASeparatorOrIntoNoMarkFieldTheViewPastesAsAlways) {
  Form form(",");
  // One cell is not a row to spread, and a line break after it does not make it one.
  EXPECT_FALSE(form.paste("L5_Edit1", "2").has_value());
  EXPECT_FALSE(form.paste("L5_Edit1", "2\n").has_value());
  EXPECT_FALSE(form.paste("L5_Edit1", "23").has_value());
  // The typed weight is shown first, so the refusal that follows comes from the kind of field and
  // not from its being hidden.
  form.choose("KA_andereW_Radio1");
  EXPECT_FALSE(form.paste("KA_andereW_Edit1", "30 40").has_value());
  EXPECT_FALSE(form.paste("Rechne_Button1", "2 3").has_value());
  EXPECT_FALSE(form.paste("Klasse_KA_andereW_Edit6", "2 3").has_value());
  // When the view is told to paste by itself, the form must not have written anything, or the text
  // would arrive twice.
  EXPECT_EQ(text(form, "L5_Edit1"), "");
  EXPECT_EQ(text(form, "KA_andereW_Edit1"), "");
}

TEST(FieldPaste, APageThatShowsResultsIsReadyAgain) {
  Form form(",");
  test::fill(form, {{"N1_Edit3", "2"}});
  form.press("Rechne_Button3");
  ASSERT_FALSE(form.notenD().rechenbereit());
  // The paste overwrites the "2" already in N1_Edit3, so the next press averages 1 and 2 to 1,500
  // and the old mark no longer counts.
  form.paste("N1_Edit3", "1\t2");
  EXPECT_TRUE(form.notenD().rechenbereit());
  EXPECT_EQ(text(form, "NotenDurchschnitt_Edit3"), "");
  form.press("Rechne_Button3");
  EXPECT_EQ(form.notenD().resultsText(", "), "Durchschnitt 1,500");
}

TEST(ClassPage, AtStartTheChoicesOfTheWeightedGradesAndAnEmptyTable) {
  const Form form(",");
  EXPECT_EQ(form.pageOf(rowOf("Klasse_Tabelle6")), nullptr);
  EXPECT_TRUE(form.state("Klasse_NotenW_Radio6").checked);
  EXPECT_TRUE(form.state("Klasse_KA1_Radio6").checked);
  EXPECT_TRUE(form.state("Klasse_KA_W30_Radio6").checked);
  EXPECT_TRUE(visible(form, "Klasse_KA_W30_Radio6"));
  EXPECT_FALSE(visible(form, "Klasse_KL_W40_Radio6"));
  EXPECT_FALSE(visible(form, "Klasse_KA_andereW_Edit6"));
  EXPECT_EQ(text(form, "Klasse_Tabelle6"),
            "Name\tNoten\tDurchschnitt der Klassenarbeiten\tDurchschnitt der sonstigen "
            "Leistungen\tDurchschnitt\tNote");
  EXPECT_EQ(form.copy(rowOf("Klasse_Kopieren_Button6")), std::nullopt);
  EXPECT_EQ(form.classSheet().rowCount(), 0);
}

TEST(ClassPage, PasteChooseCopyAndNeueEingabe) {
  Form form(",");
  const Changes pasted = form.pasteClass("Anna\t3\t4\t3\nBen\t2\t1\t1\n");
  const Names changed = changedNames(pasted);
  for (const char* name : {"Klasse_Tabelle6", "Klasse_Meldung_Label6", "Klasse_Rechenweg_Edit6"}) {
    EXPECT_NE(std::find(changed.begin(), changed.end(), name), changed.end()) << name;
  }
  EXPECT_EQ(form.state("Klasse_Meldung_Label6").caption, "2 Schüler eingefügt");
  EXPECT_EQ(focusOf(pasted), "Klasse_Tabelle6");
  EXPECT_EQ(form.classSheet().rowSummary(1), "Ben, Durchschnitt 1,300, Note 1");
  // The first student is selected: its Rechenweg in full, line by line, in the field under the
  // table, copied as the field reads, and after the student's results in the description.
  EXPECT_EQ(form.classPage().selectedStudent(), 0);
  EXPECT_EQ(text(form, "Klasse_Rechenweg_Edit6"),
            "Klassenarbeiten: 3 : 1 = 3,000\n"
            "sonstige Leistungen: (4 + 3) : 2 = 3,500\n"
            "Durchschnitt: 3,000 · 30 % + 3,500 · 70 % = 3,350\n"
            "Note: 3,350 wird zu 3");
  EXPECT_EQ(form.copy(rowOf("Klasse_Rechenweg_Edit6")), text(form, "Klasse_Rechenweg_Edit6"));
  EXPECT_EQ(form.state("Klasse_Rechenweg_Edit6").description,
            "Anna, Durchschnitt 3,350, Note 3\n" + form.classSheet().student(0).outcome.rechenweg);
  form.selectStudent(1);
  EXPECT_EQ(form.copy(rowOf("Klasse_Rechenweg_Edit6")),
            form.classSheet().student(1).outcome.rechenweg);
  // A refused student has no Rechenweg: its copy leaves the clipboard as it was.
  form.pasteClass("Anna\t3\t4\t3\nBen\t2\t7\n");
  form.selectStudent(1);
  EXPECT_EQ(form.copy(rowOf("Klasse_Rechenweg_Edit6")), std::nullopt);
  form.pasteClass("Anna\t3\t4\t3\nBen\t2\t1\t1\n");
  form.selectStudent(1);

  // Another calculation: the same marks computed again, the choices of the page shown.
  form.choose("Klasse_NotenD_Radio6");
  EXPECT_FALSE(visible(form, "Klasse_KA1_Radio6"));
  EXPECT_EQ(form.copy(rowOf("Klasse_Kopieren_Button6")), "Anna\t3,333\nBen\t1,333\n");
  EXPECT_EQ(form.copy(rowOf("Klasse_Tabelle6")), "Anna\t3,333\nBen\t1,333\n");
  form.choose("Klasse_PunkteW_Radio6");
  EXPECT_TRUE(visible(form, "Klasse_KL_W40_Radio6"));
  EXPECT_FALSE(visible(form, "Klasse_KL_andereW_Edit6"));
  const Changes other = form.choose("Klasse_KL_andereW_Radio6");
  EXPECT_EQ(focusOf(other), "Klasse_KL_andereW_Edit6");
  EXPECT_TRUE(visible(form, "Klasse_KL_andereW_Edit6"));
  form.edit("Klasse_KL_andereW_Edit6", "50");
  form.choose("Klasse_PunkteD_Radio6");
  EXPECT_EQ(form.classSheet().student(0).marks, (Names{"03", "04", "03"}));
  EXPECT_EQ(form.copy(rowOf("Klasse_Kopieren_Button6")), "Anna\t3,333\nBen\t1,333\n");

  // "Neue Eingabe": nothing of the class is left.
  const Changes cleared = form.press("Klasse_Neu_Button6");
  EXPECT_EQ(form.classSheet().rowCount(), 0);
  EXPECT_EQ(form.state("Klasse_Meldung_Label6").caption, "");
  EXPECT_EQ(text(form, "Klasse_Rechenweg_Edit6"), "");
  EXPECT_EQ(form.copy(rowOf("Klasse_Kopieren_Button6")), std::nullopt);
  EXPECT_EQ(focusOf(cleared), "Klasse_Tabelle6");
  // The single pages are untouched by all of it.
  const Form fresh(",");
  for (int row = 0; row < rowOf("Klasse"); ++row) {
    EXPECT_EQ(form.state(row), fresh.state(row)) << layoutRow(row).name;
  }
}

TEST(ClassPage, ARefusedPasteSaysWhyAndKeepsTheClass) {
  Form form(",");
  form.pasteClass("Anna\t2\t3");
  form.pasteClass(std::string("\0\1\2binary", 9));
  EXPECT_EQ(form.state("Klasse_Meldung_Label6").caption,
            "Zeile 1 enthält Bytes, die kein Text sind: keine Tabelle aus einer "
            "Tabellenkalkulation; nichts übernommen");
  EXPECT_EQ(form.classSheet().rowCount(), 1);
  EXPECT_EQ(form.classSheet().cellText(0, 0), "Anna");
}

}  // namespace
}  // namespace ferolim
