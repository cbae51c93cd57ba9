// The change handlers of the 142 entry fields (KA1_Edit1Change, L5_Edit1Change, P40_Edit4Change
// ...): one rule for all. When the length of the field's text is exactly its threshold (1 for a
// grade, 2 for points and typed weights), the focus goes to the field's target; otherwise
// nothing happens. The content is not looked at, a longer text does not advance, and deleting
// back down to the threshold does. Clearing a page sets empty texts, which never advance.

#include "window/TForm1.h"
#include "window/toolkit/CalcButton.h"
#include "window/toolkit/EntryField.h"
#include "window/toolkit/Focus.h"
#include "window/toolkit/RadioButton.h"

using namespace ferolim;

namespace {

constexpr int kGrade = 1;
constexpr int kPointsOrWeight = 2;

}  // namespace

// Chains the fields in their order, each to the next and the last to `last`.
template <std::size_t N>
void TForm1::chainFields(const std::array<EntryField*, N>& fields, int threshold, QWidget* last) {
  for (std::size_t n = 0; n < N; ++n) {
    advances_.insert(fields[n], {threshold, n + 1 < N ? fields[n + 1] : last});
    connect(fields[n], &EntryField::changed, this, &TForm1::entryChanged);
  }
}

void TForm1::connectFocusAdvance() {
  // Noten_W: the typed weight leads back to the first class test; the class-test fields lead on
  // as far as the checked count reaches (advanceTarget), then to the other grades.
  chainFields(std::array{KA_andereW_Edit1}, kPointsOrWeight, KA_Edit1[0]);
  chainFields(KA_Edit1, kGrade, L_Edit1[0]);
  chainFields(L_Edit1, kGrade, Rechne_Button1);

  // Punkte_W: the typed weight leads back to the exam, the exam on to the other marks.
  chainFields(std::array{KL1_andereW_Edit2}, kPointsOrWeight, KL1_Edit2);
  chainFields(std::array{KL1_Edit2}, kPointsOrWeight, P_Edit2[0]);
  chainFields(P_Edit2, kPointsOrWeight, Rechne_Button2);

  // Noten_D and Punkte_D: by number, the last field to the button.
  chainFields(N_Edit3, kGrade, Rechne_Button3);
  chainFields(P_Edit4, kPointsOrWeight, Rechne_Button4);
}

// Class test n leads to class test n + 1 only while the checked count reaches it; otherwise on
// to the other grades.
QWidget* TForm1::advanceTarget(const EntryField* field) const {
  for (int n = 1; n < 4; ++n) {
    if (field == KA_Edit1[n - 1]) {
      bool countReaches = false;
      for (int k = n + 1; k <= 4; ++k) {
        countReaches = countReaches || KA_Radio1[k]->isChecked();
      }
      if (!countReaches) {
        return L_Edit1[0];
      }
    }
  }
  return advances_.value(field).target;
}

void TForm1::entryChanged(EntryField* field) {
  if (characterCount(field->text()) == advances_.value(field).threshold) {
    focusAndSelectIfShown(advanceTarget(field));
  }
}
