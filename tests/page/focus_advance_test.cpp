// SPDX-License-Identifier: GPL-3.0-or-later
// Where the focus goes after a typed mark: the length of the field's text against its threshold,
// the chains of each page, and the class tests that lead on as far as the chosen count reaches.

#include <gtest/gtest.h>

#include "page/form.h"
#include "page_support.h"

namespace ferolim {
namespace {

using test::focusOf;

struct AdvanceCase {
  std::vector<const char*> chosen;  // radio buttons chosen first
  const char* field;
  const char* text;
  const char* focus;  // "" when the focus stays
};

void expectAdvances(const std::vector<AdvanceCase>& cases) {
  for (const AdvanceCase& c : cases) {
    SCOPED_TRACE(std::string(c.field) + " \"" + c.text + "\"");
    Form form(",");
    for (const char* radio : c.chosen) {
      form.choose(radio);
    }
    EXPECT_EQ(focusOf(form.edit(c.field, c.text)), c.focus);
  }
}

TEST(FocusAdvance, AtTheThresholdTheFocusMovesOnWhateverTheText) {
  expectAdvances({
      {{}, "N1_Edit3", "2", "N2_Edit3"},
      {{}, "N1_Edit3", "x", "N2_Edit3"},
      {{}, "N1_Edit3", "9", "N2_Edit3"},
      {{}, "N39_Edit3", "2", "N40_Edit3"},
      {{}, "N40_Edit3", "2", "Rechne_Button3"},
      {{}, "P1_Edit4", "1", ""},
      {{}, "P1_Edit4", "12", "P2_Edit4"},
      {{}, "P4_Edit4", "12", "P5_Edit4"},
      {{}, "P5_Edit4", "12", "P6_Edit4"},
      {{}, "P40_Edit4", "07", "Rechne_Button4"},
      {{}, "L1_Edit1", "3", "L2_Edit1"},
      {{}, "L15_Edit1", "3", "L16_Edit1"},
      {{}, "L39_Edit1", "3", "Rechne_Button1"},
      {{}, "KL1_Edit2", "12", "P1_Edit2"},
      {{}, "P9_Edit2", "12", "P10_Edit2"},
      {{}, "P16_Edit2", "12", "Rechne_Button2"},
      // A text longer than the threshold (typed into a field without a limit) stays; deleting
      // back down to the threshold moves on; an empty text never does.
      {{}, "L20_Edit1", "23", ""},
      {{}, "P12_Edit2", "123", ""},
      {{}, "P12_Edit2", "12", "P13_Edit2"},
      {{}, "N1_Edit3", "", ""},
      {{}, "P1_Edit4", "", ""},
      // Characters, not bytes: "ä" is one.
      {{}, "N1_Edit3", "ä", "N2_Edit3"},
      {{}, "P1_Edit4", "ä", ""},
      {{}, "P1_Edit4", "1ä", "P2_Edit4"},
  });
}

TEST(FocusAdvance, TheTypedWeightsLeadBackToTheirMarks) {
  expectAdvances({
      {{"KA_andereW_Radio1"}, "KA_andereW_Edit1", "35", "KA1_Edit1"},
      {{"KA_andereW_Radio1"}, "KA_andereW_Edit1", "5", ""},
      {{"KL1_andereW_Radio2"}, "KL1_andereW_Edit2", "35", "KL1_Edit2"},
      {{"KL1_andereW_Radio2"}, "KL1_andereW_Edit2", "5", ""},
  });
}

TEST(FocusAdvance, TheClassTestsLeadOnAsFarAsTheChosenCount) {
  expectAdvances({
      {{}, "KA1_Edit1", "3", "L1_Edit1"},
      {{"KA2_Radio1"}, "KA1_Edit1", "3", "KA2_Edit1"},
      {{"KA2_Radio1"}, "KA2_Edit1", "3", "L1_Edit1"},
      {{"KA3_Radio1"}, "KA2_Edit1", "3", "KA3_Edit1"},
      {{"KA3_Radio1"}, "KA3_Edit1", "3", "L1_Edit1"},
      {{"KA4_Radio1"}, "KA1_Edit1", "3", "KA2_Edit1"},
      {{"KA4_Radio1"}, "KA3_Edit1", "3", "KA4_Edit1"},
      {{"KA4_Radio1"}, "KA4_Edit1", "3", "L1_Edit1"},
      {{"KA4_Radio1", "KA1_Radio1"}, "KA1_Edit1", "3", "L1_Edit1"},
  });
}

TEST(FocusAdvance, AMoveSelectsTheTextOfAFieldAndNotOfAButton) {
  Form form(",");
  const Changes field = form.edit("N1_Edit3", "2");
  ASSERT_TRUE(field.focus.has_value());
  EXPECT_TRUE(field.focus->selectText);
  const Changes button = form.edit("N40_Edit3", "2");
  ASSERT_TRUE(button.focus.has_value());
  EXPECT_FALSE(button.focus->selectText);
}

// Typing a whole list in one run on each page: every field in turn, then the button.
TEST(FocusAdvance, AListTypedInOneRunEndsOnTheButton) {
  for (const test::PageFacts* page : test::calculatorPages()) {
    SCOPED_TRACE(page->name);
    Form form(",");
    std::string at = page->entries.front();
    for (int typed = 0; typed < 60 && at != page->button; ++typed) {
      at = focusOf(form.edit(at, page->threshold == 1 ? "2" : "10"));
      ASSERT_NE(at, "");
    }
    EXPECT_EQ(at, page->button);
  }
}

}  // namespace
}  // namespace ferolim
