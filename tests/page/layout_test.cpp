// SPDX-License-Identifier: GPL-3.0-or-later
#include "page/layout.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

#include "page/form.h"
#include "page/info_text.h"
#include "page_support.h"

namespace ferolim {
namespace {

using test::Names;

TEST(Layout, EveryNameOnceAndEveryContainerBeforeWhatItHolds) {
  std::set<std::string_view> seen{kWindow.name};
  for (const LayoutRow& row : layoutRows()) {
    EXPECT_TRUE(seen.count(row.parent) == 1) << row.name << " comes before its parent";
    EXPECT_TRUE(seen.insert(row.name).second) << row.name << " twice";
  }
  EXPECT_EQ(layoutRows().size(), 254u);
}

TEST(Layout, FindsARowByItsNameAndItsParent) {
  const int row = rowOf("L5_Edit1");
  EXPECT_EQ(layoutRow(row).name, "L5_Edit1");
  EXPECT_EQ(layoutRow(parentRow(row)).name, "v");
  EXPECT_EQ(parentRow(rowOf("PageControl")), -1);
  EXPECT_EQ(findRow("L40_Edit1"), std::nullopt);
}

// Where a program cannot watch another one die (the WebAssembly build under Node), these checks
// are left out with a warning.
TEST(LayoutDeathTest, ANameTheTableDoesNotHaveEndsTheProgramWithTheName) {
  EXPECT_DEATH_IF_SUPPORTED(rowOf("L40_Edit1"), "L40_Edit1");
  Form form(",");
  EXPECT_DEATH_IF_SUPPORTED(form.edit("KA_andereW_Edt1", "3"), "KA_andereW_Edt1");
  EXPECT_DEATH_IF_SUPPORTED(form.press("Rechne_Button1 "), "Rechne_Button1 ");
  // An event on a control of the wrong kind names the control.
  EXPECT_DEATH_IF_SUPPORTED(form.press("L5_Edit1"), "L5_Edit1");
  EXPECT_DEATH_IF_SUPPORTED(form.choose("Rechne_Button2"), "Rechne_Button2");
  EXPECT_DEATH_IF_SUPPORTED(form.edit("InfoText", "x"), "InfoText");
}

// Every label partner is a field, and every entry and result field has a label of its own: the
// label a reader hears and a refusal names.
TEST(Layout, EveryFieldHasALabel) {
  for (const LayoutRow& row : layoutRows()) {
    if (!row.labelFor.empty()) {
      EXPECT_EQ(row.kind, ControlKind::Label) << row.name;
      const auto kind = layoutRow(rowOf(row.labelFor)).kind;
      EXPECT_TRUE(kind == ControlKind::Entry || kind == ControlKind::Display) << row.name;
    }
    if (row.kind == ControlKind::Entry || row.kind == ControlKind::Display) {
      EXPECT_FALSE(labelOf(rowOf(row.name)).empty()) << row.name;
    }
  }
  EXPECT_EQ(labelOf(rowOf("KA_andereW_Edit1")), "Wichtung der Klassenarbeiten");
  EXPECT_EQ(labelOf(rowOf("KL1_andereW_Edit2")), "Wichtung der Klausur");
}

TEST(Layout, StartUpFacts) {
  const Form form(",");
  for (const std::string name : {"KA2_Edit1", "KA3_Edit1", "KA4_Edit1", "KA_andereW_Edit1",
                                 "Proz1_Label1", "KL1_andereW_Edit2", "Proz1_Label2"}) {
    EXPECT_FALSE(test::visible(form, name)) << name;
  }
  for (const LayoutRow& row : layoutRows()) {
    const ControlState& state = form.state(std::string(row.name));
    // No radio button of the calculator pages is a tab stop at start, though three are chosen;
    // on the page "Klasse" the chosen ones are.
    if (row.kind == ControlKind::Radio && !row.name.starts_with("Klasse_")) {
      EXPECT_FALSE(state.tabStop) << row.name;
    }
    if (row.kind == ControlKind::Entry || row.kind == ControlKind::Display) {
      EXPECT_EQ(state.text, "") << row.name;
    }
    EXPECT_FALSE(state.error || state.refused) << row.name;
  }
  for (const std::string name : {"KA1_Radio1", "KA_W30_Radio1", "KL1_W40_Radio2"}) {
    EXPECT_TRUE(form.state(name).checked) << name;
  }
  // The class-test weight is never a tab stop; the exam's is one while it is shown.
  EXPECT_FALSE(form.state("KA_andereW_Edit1").tabStop);
  EXPECT_TRUE(form.state("KL1_andereW_Edit2").tabStop);
  for (const test::PageFacts* page : test::calculatorPages()) {
    EXPECT_EQ(test::caption(form, page->button), page->caption);
    EXPECT_TRUE(form.state(page->button).tabStop);
    EXPECT_TRUE(form.pageOf(rowOf(page->button))->rechenbereit());
  }
  EXPECT_EQ(test::caption(form, "KA1_Label1"), "Klassenarbeit");
  EXPECT_EQ(form.notenW().anzahlKlassenarbeiten(), 1);
  EXPECT_EQ(form.notenW().wichtung(), KlassenarbeitWichtung::W30);
  EXPECT_EQ(form.punkteW().wichtung(), KlausurWichtung::W40);
  EXPECT_EQ(form.pageOf(rowOf("InfoText")), nullptr);
}

TEST(InfoText, TwentyNineLinesWithTheirBlanks) {
  const auto lines = infoTextLines();
  ASSERT_EQ(lines.size(), 29u);
  EXPECT_EQ(lines[0], "Ferolim Version 3.2");
  EXPECT_EQ(lines[2], "Dieses Programm berechnet die Durchschnitte ");
  EXPECT_EQ(lines[10], "  ");
  EXPECT_EQ(lines[11],
            "     Klassenarbeiten:   3 und 2     (Wichtung der Klassenarbeiten 30%)      ");
  EXPECT_EQ(lines[28], "Alle Durchschnitte werden mit 3 Stellen nach dem Komma angezeigt.");
  const Form form(",");
  EXPECT_EQ(test::text(form, "InfoText"), infoText());
  EXPECT_EQ(infoText().substr(0, 21), "Ferolim Version 3.2\n\n");
  EXPECT_EQ(infoText().back(), '.');
}

}  // namespace
// The names and focus rules every view takes from the table.
TEST(Layout, NamesAndFocusRulesForEveryView) {
  EXPECT_EQ(accessibleNameOf(rowOf("KL_GroupBox2")),
            "Klausur und Wichtung");  // captioned " Klausur "
  EXPECT_EQ(accessibleNameOf(rowOf("NotenDurchschnitt_Edit1")), "Durchschnitt");
  for (int row = 0; row < static_cast<int>(layoutRows().size()); ++row) {
    const LayoutRow& control = layoutRow(row);
    SCOPED_TRACE(control.name);
    const std::string name = accessibleNameOf(row);
    EXPECT_EQ(name.find('&'), std::string::npos);
    if (!control.accessibleName.empty()) {
      EXPECT_EQ(name, control.accessibleName);
    }
    const FocusRule rule = focusRuleOf(row);
    switch (control.kind) {
      case ControlKind::Display:
      case ControlKind::Box:
      case ControlKind::Label:
        EXPECT_EQ(rule, FocusRule::Never);
        break;
      case ControlKind::Entry:
      case ControlKind::Button:
        EXPECT_EQ(rule, FocusRule::Entry);
        break;
      case ControlKind::Radio:
        EXPECT_EQ(rule, FocusRule::Choice);
        EXPECT_FALSE(name.empty());
        break;
      default:
        break;
    }
  }
}

}  // namespace ferolim
