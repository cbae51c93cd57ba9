// SPDX-License-Identifier: GPL-3.0-or-later
// The set-up radio buttons of the two weighted pages: what each choice shows, hides, clears and
// focuses, and which radio buttons are tab stops.

#include <gtest/gtest.h>

#include <algorithm>

#include "page/form.h"
#include "page_support.h"

namespace ferolim {
namespace {

using test::caption;
using test::focusOf;
using test::Names;
using test::operator+;
using test::text;
using test::visible;

TEST(Choices, TheCountOfClassTestsShowsItsFieldsAndFocusesTheFirst) {
  const struct {
    const char* radio;
    bool boxShown;
    const char* label;  // the caption of KA1_Label1
    bool ka2, ka3, ka4;
    const char* focus;
  } cases[] = {
      {"KA2_Radio1", true, "Klassenarbeiten", true, false, false, "KA1_Edit1"},
      {"KA3_Radio1", true, "Klassenarbeiten", true, true, false, "KA1_Edit1"},
      {"KA4_Radio1", true, "Klassenarbeiten", true, true, true, "KA1_Edit1"},
      {"KA1_Radio1", true, "Klassenarbeit", false, false, false, "KA1_Edit1"},
      // "keine" hides the whole class-test box and leaves what is inside it as it was.
      {"KA0_Radio1", false, "Klassenarbeit", false, false, false, "L1_Edit1"},
      {"KA3_Radio1", true, "Klassenarbeiten", true, true, false, "KA1_Edit1"},
      {"KA0_Radio1", false, "Klassenarbeiten", false, false, false, "L1_Edit1"},
      {"KA2_Radio1", true, "Klassenarbeiten", true, false, false, "KA1_Edit1"},
  };
  Form form(",");
  for (const auto& c : cases) {
    SCOPED_TRACE(c.radio);
    const Changes changes = form.choose(c.radio);
    EXPECT_EQ(visible(form, "KA_GroupBox1"), c.boxShown);
    EXPECT_EQ(caption(form, "KA1_Label1"), c.label);
    EXPECT_EQ(visible(form, "KA1_Edit1"), c.boxShown);
    EXPECT_EQ(visible(form, "KA2_Edit1"), c.ka2);
    EXPECT_EQ(visible(form, "KA3_Edit1"), c.ka3);
    EXPECT_EQ(visible(form, "KA4_Edit1"), c.ka4);
    EXPECT_EQ(visible(form, "KDurchschnitt_Edit1"), c.boxShown);
    EXPECT_EQ(focusOf(changes), c.focus);
    EXPECT_TRUE(form.state(c.radio).checked);
    EXPECT_EQ(form.notenW().anzahlKlassenarbeiten(), c.radio[2] - '0');
  }
}

TEST(Choices, TheTypedWeightAppearsWithItsPercentAndKeepsItsText) {
  const struct {
    const char* page;
    const char* radio;
    const char* field;
    const char* percent;
    bool typed;
    const char* focus;
  } cases[] = {
      {"Noten_W", "KA_andereW_Radio1", "KA_andereW_Edit1", "Proz1_Label1", true,
       "KA_andereW_Edit1"},
      {"Noten_W", "KA_W20_Radio1", "KA_andereW_Edit1", "Proz1_Label1", false, "KA1_Edit1"},
      {"Noten_W", "KA_W25_Radio1", "KA_andereW_Edit1", "Proz1_Label1", false, "KA1_Edit1"},
      {"Noten_W", "KA_W35_Radio1", "KA_andereW_Edit1", "Proz1_Label1", false, "KA1_Edit1"},
      {"Noten_W", "KA_W40_Radio1", "KA_andereW_Edit1", "Proz1_Label1", false, "KA1_Edit1"},
      {"Noten_W", "KA_W30_Radio1", "KA_andereW_Edit1", "Proz1_Label1", false, "KA1_Edit1"},
      {"Punkte_W", "KL1_andereW_Radio2", "KL1_andereW_Edit2", "Proz1_Label2", true,
       "KL1_andereW_Edit2"},
      {"Punkte_W", "KL1_W50_Radio2", "KL1_andereW_Edit2", "Proz1_Label2", false, "KL1_Edit2"},
      {"Punkte_W", "KL1_W40_Radio2", "KL1_andereW_Edit2", "Proz1_Label2", false, "KL1_Edit2"},
  };
  Form form(",");
  form.edit("KA_andereW_Edit1", "35");
  form.edit("KL1_andereW_Edit2", "45");
  for (const auto& c : cases) {
    SCOPED_TRACE(c.radio);
    const Changes changes = form.choose(c.radio);
    EXPECT_EQ(visible(form, c.field), c.typed);
    EXPECT_EQ(visible(form, c.percent), c.typed);
    EXPECT_EQ(focusOf(changes), c.focus);
  }
  EXPECT_EQ(text(form, "KA_andereW_Edit1"), "35");
  EXPECT_EQ(text(form, "KL1_andereW_Edit2"), "45");
  EXPECT_EQ(form.notenW().wichtung(), KlassenarbeitWichtung::W30);
  EXPECT_EQ(form.punkteW().wichtung(), KlausurWichtung::W40);
}

// Every choice empties the page's fields, on a ready page too, and makes a page that shows
// results ready; choosing the radio button already chosen changes nothing.
TEST(Choices, AChoiceClearsThePageAndMakesItReady) {
  for (const test::PageFacts* page : {&test::notenW(), &test::punkteW()}) {
    for (const std::string& radio : page->setUpRadios) {
      SCOPED_TRACE(radio);
      Form form(",");
      form.choose(page->name == "Noten_W" ? "KA4_Radio1" : "KL1_W50_Radio2");
      form.edit(page->typedWeight, "35");
      for (const std::string& field : page->entries) {
        form.edit(field, "x");
      }
      if (form.state(radio).checked) {
        const Changes unchanged = form.choose(radio);
        EXPECT_EQ(unchanged.rows, std::vector<int>{});
        EXPECT_EQ(unchanged.focus, std::nullopt);
        EXPECT_EQ(text(form, page->entries.front()), "x");
        continue;
      }
      form.press(page->button);
      ASSERT_EQ(text(form, page->mainResult), "  Error");
      form.choose(radio);
      for (const std::string& field : page->entries + page->otherResults) {
        EXPECT_EQ(text(form, field), "") << field;
        EXPECT_FALSE(form.state(field).refused) << field;
      }
      EXPECT_EQ(text(form, page->mainResult), "");
      EXPECT_FALSE(form.state(page->mainResult).error);
      EXPECT_EQ(caption(form, page->button), page->caption);
      EXPECT_TRUE(form.pageOf(rowOf(page->button))->rechenbereit());
      EXPECT_EQ(text(form, page->typedWeight), "35");
    }
  }
}

// The chosen radio button of a group is a tab stop until the next press takes it out, unless it
// is "drei", "vier", "35 %" or "40 %" on Noten_W, which stay. No choice makes the class-test
// weight a tab stop; a press takes the exam's weight out for good.
TEST(Choices, TabStops) {
  const auto tabStops = [](const Form& form) {
    Names stops;
    for (const LayoutRow& row : layoutRows()) {
      const ControlState& state = form.state(std::string(row.name));
      if ((row.kind == ControlKind::Radio || row.name.find("andereW_Edit") != std::string::npos) &&
          state.tabStop && !row.name.starts_with("Klasse_")) {
        stops.emplace_back(row.name);
      }
    }
    std::sort(stops.begin(), stops.end());
    return stops;
  };
  Form form(",");
  EXPECT_EQ(tabStops(form), (Names{"KL1_andereW_Edit2"}));
  // Each case on a fresh form: the radio buttons chosen, the tab stops before the press and after
  // it. The exam's typed weight is a tab stop (while shown) until its page's first press.
  const struct {
    std::vector<const char*> chosen;
    const char* button;
    Names beforePress;
    Names afterPress;
  } cases[] = {
      {{"KA2_Radio1", "KA_W20_Radio1"},
       "Rechne_Button1",
       {"KA2_Radio1", "KA_W20_Radio1", "KL1_andereW_Edit2"},
       {"KL1_andereW_Edit2"}},
      {{"KA4_Radio1", "KA_W40_Radio1"},
       "Rechne_Button1",
       {"KA4_Radio1", "KA_W40_Radio1", "KL1_andereW_Edit2"},
       {"KA4_Radio1", "KA_W40_Radio1", "KL1_andereW_Edit2"}},
      {{"KA3_Radio1", "KA_W35_Radio1"},
       "Rechne_Button1",
       {"KA3_Radio1", "KA_W35_Radio1", "KL1_andereW_Edit2"},
       {"KA3_Radio1", "KA_W35_Radio1", "KL1_andereW_Edit2"}},
      {{"KA0_Radio1"},
       "Rechne_Button1",
       {"KA0_Radio1", "KL1_andereW_Edit2"},
       {"KL1_andereW_Edit2"}},
      {{"KA2_Radio1", "KA1_Radio1", "KA_andereW_Radio1"},
       "Rechne_Button1",
       {"KA1_Radio1", "KA_andereW_Radio1", "KL1_andereW_Edit2"},
       {"KL1_andereW_Edit2"}},
      {{"KL1_andereW_Radio2"}, "Rechne_Button2", {"KL1_andereW_Edit2", "KL1_andereW_Radio2"}, {}},
      {{"KL1_W50_Radio2"}, "Rechne_Button2", {"KL1_W50_Radio2", "KL1_andereW_Edit2"}, {}},
      {{"KL1_andereW_Radio2", "KL1_W40_Radio2"},
       "Rechne_Button2",
       {"KL1_W40_Radio2", "KL1_andereW_Edit2"},
       {}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.chosen.back());
    Form fresh(",");
    for (const char* radio : c.chosen) {
      fresh.choose(radio);
    }
    EXPECT_EQ(tabStops(fresh), c.beforePress);
    fresh.press(c.button);
    EXPECT_EQ(tabStops(fresh), c.afterPress);
    fresh.press(c.button);
    EXPECT_EQ(tabStops(fresh), c.afterPress);
  }
}

}  // namespace
}  // namespace ferolim
