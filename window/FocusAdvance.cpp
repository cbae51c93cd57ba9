// The change handlers of the 142 entry fields (KA1_Edit1Change, L5_Edit1Change, P40_Edit4Change
// ...): one rule for all. When the length of the field's text is exactly its threshold (1 for a
// grade, 2 for points and typed weights), the focus goes to the field's target; otherwise
// nothing happens. The content is not looked at, a longer text does not advance, and deleting
// back down to the threshold does. Clearing a page sets empty texts, which never advance.

#include <functional>

#include "window/TForm1.h"

using namespace ferolim;

void TForm1::ConnectFocusAdvance() {
  const auto chain = [this](EntryField* field, int threshold, std::function<QWidget*()> target) {
    connect(field, &EntryField::Changed, this, [threshold, target](const QString& text) {
      if (CharacterCount(text) == threshold) {
        SetFocus(target());
      }
    });
  };
  const auto fixed = [](QWidget* target) { return [target] { return target; }; };

  // Noten_W: the class-test fields lead on as far as the checked count reaches, then to the
  // other grades; the typed weight leads back to the first class test.
  const auto countAtLeast = [this](int count) {
    for (int k = count; k <= 4; ++k) {
      if (KA_Radio1[k]->isChecked()) {
        return true;
      }
    }
    return false;
  };
  chain(KA_andereW_Edit1, 2, fixed(KA_Edit1[0]));
  for (int n = 1; n <= 4; ++n) {
    chain(KA_Edit1[n - 1], 1, [this, n, countAtLeast]() -> QWidget* {
      return n < 4 && countAtLeast(n + 1) ? static_cast<QWidget*>(KA_Edit1[n]) : L_Edit1[0];
    });
  }
  for (int n = 1; n <= 39; ++n) {
    chain(L_Edit1[n - 1], 1, fixed(n < 39 ? static_cast<QWidget*>(L_Edit1[n]) : Rechne_Button1));
  }

  // Punkte_W: the typed weight leads back to the exam, the exam on to the other marks.
  chain(KL1_andereW_Edit2, 2, fixed(KL1_Edit2));
  chain(KL1_Edit2, 2, fixed(P_Edit2[0]));
  for (int n = 1; n <= 16; ++n) {
    chain(P_Edit2[n - 1], 2, fixed(n < 16 ? static_cast<QWidget*>(P_Edit2[n]) : Rechne_Button2));
  }

  // Noten_D and Punkte_D: by number, the last field to the button.
  for (int n = 1; n <= 40; ++n) {
    chain(N_Edit3[n - 1], 1, fixed(n < 40 ? static_cast<QWidget*>(N_Edit3[n]) : Rechne_Button3));
    chain(P_Edit4[n - 1], 2, fixed(n < 40 ? static_cast<QWidget*>(P_Edit4[n]) : Rechne_Button4));
  }
}
