#pragma once
// The main window: five pages on one page control, built from the layout table (Layout.cpp),
// and the handlers of the four calculator pages.
//
// How a calculation flows: a click on a page's calculate button runs the one calculate-button
// cycle (calculateButtonCycle) with that page's description (CalculatorPage). The cycle either
// calculates (the page's calculate* function reads the entry texts, hands them to the core and
// writes the result texts or the error display) or clears the page (NeueEingabe_*). Typing
// into an entry field moves the focus on (FocusAdvance.cpp) and, on a page that shows
// results, makes the page ready again without losing what was typed.

#include <QHash>
#include <QList>
#include <QString>
#include <QWidget>

#include <array>
#include <string>
#include <vector>

#include "window/Layout.h"

class QLabel;
class QTabWidget;

namespace ferolim {
class CalcButton;
class DisplayField;
class EntryField;
class RadioButton;
struct Fehlerstelle;
}  // namespace ferolim

class TForm1 : public QWidget {
  Q_OBJECT

 public:
  explicit TForm1(QWidget* parent = nullptr);
  ~TForm1() override;

 protected:
  // The Tab key walks the layout's Tab order, not Qt's creation order.
  bool focusNextPrevChild(bool next) override;
  void changeEvent(QEvent* event) override;

 private:
  // What the calculate-button cycle and the result handling need of one calculator page.
  struct CalculatorPage {
    // true while the button offers a calculation, false while it offers "Neue Eingabe"
    bool Rechenbereit = false;
    ferolim::CalcButton* button = nullptr;
    QString readyCaption;                     // the button's caption while Rechenbereit
    void (TForm1::*tabStopsAus)() = nullptr;  // weighted pages only
    void (TForm1::*calculate)() = nullptr;    // writes results or the error display
    void (TForm1::*neueEingabe)() = nullptr;  // clears the page
    void (TForm1::*clearFields)() = nullptr;  // weighted pages only: the fields a choice clears
    ferolim::DisplayField* mainResult = nullptr;
    QList<ferolim::DisplayField*> results;  // every result field, the main one included
    QList<ferolim::DisplayField*> summary;  // the average and the whole mark
    QList<ferolim::EntryField*> entries;    // every entry field, typed weight included
  };

  // Start-up settings, run by the constructor once every control exists.
  void FormCreate();
  void findControls(const ferolim::LayoutControls& controls);
  void describePages();
  void connectHandlers();
  void connectFocusAdvance();

  // --- the calculate-button cycle, shared by the four pages
  void Rechne_Button1Click();
  void Rechne_Button2Click();
  void Rechne_Button3Click();
  void Rechne_Button4Click();
  void calculateButtonCycle(CalculatorPage& page);
  // A page that shows results becomes ready again: result fields empty and white, the
  // button's caption back, the entries as they are.
  void makeReady(CalculatorPage& page);
  // Flag true, the button's caption back, no error marks: the page offers a calculation.
  void offerCalculation(CalculatorPage& page);
  // What a set-up radio button does first: the page's fields emptied, the main result white, and
  // a page that shows results ready again.
  void clearForNewChoice(CalculatorPage& page);
  void showErrors(CalculatorPage& page, const std::vector<ferolim::Fehlerstelle>& fehler);
  void clearErrorMarks(CalculatorPage& page);
  // The results of a page as one line ("Durchschnitt 3,375; Note 3" for the clipboard).
  QString resultsText(const CalculatorPage& page, const QString& separator) const;

  // --- page Noten_W
  void calculateNoten_W();
  void NeueEingabe_Noten_W();
  void TabStopsAus_Noten_W();
  void clearFieldsNoten_W();
  void showClassTests(int count);
  void chooseWeightNoten_W(bool typedWeight);
  void KA0_Radio1Click();
  void KA1_Radio1Click();
  void KA2_Radio1Click();
  void KA3_Radio1Click();
  void KA4_Radio1Click();
  void KA_W20_Radio1Click();
  void KA_W25_Radio1Click();
  void KA_W30_Radio1Click();
  void KA_W35_Radio1Click();
  void KA_W40_Radio1Click();
  void KA_andereW_Radio1Click();

  // --- page Punkte_W
  void calculatePunkte_W();
  void NeueEingabe_Punkte_W();
  void TabStopsAus_Punkte_W();
  void clearFieldsPunkte_W();
  void chooseWeightPunkte_W(bool typedWeight);
  void KL1_W40_Radio2Click();
  void KL1_W50_Radio2Click();
  void KL1_andereW_Radio2Click();

  // --- pages Noten_D and Punkte_D
  void calculateNoten_D();
  void calculatePunkte_D();
  void NeueEingabe_Noten_D();
  void NeueEingabe_Punkte_D();

  // --- typing: every entry field's change handler (L5_Edit1Change and the others) is one rule
  void entryChanged(ferolim::EntryField* field);
  QWidget* advanceTarget(const ferolim::EntryField* field) const;
  template <std::size_t N>
  void chainFields(const std::array<ferolim::EntryField*, N>& fields, int threshold, QWidget* last);
  struct Advance {
    int threshold = 0;  // the text length that moves the focus on
    QWidget* target = nullptr;
  };
  QHash<const ferolim::EntryField*, Advance> advances_;

  void pageChanged();

  // The four calculator pages; their Rechenbereit flags are the window's state.
  CalculatorPage pageNoten_W_;
  CalculatorPage pagePunkte_W_;
  CalculatorPage pageNoten_D_;
  CalculatorPage pagePunkte_D_;
  bool activatedOnce_ = false;

  // --- the controls the page code works with, found by their layout names. Numbered families
  // are arrays: L_Edit1[0] is L1_Edit1, KA_Radio1[0] is KA0_Radio1, KA_Edit1[0] is KA1_Edit1.
  // Frames and fixed captions live in the layout table only.
  QTabWidget* PageControl = nullptr;

  // Noten_W
  std::array<ferolim::RadioButton*, 5> KA_Radio1{};
  ferolim::RadioButton* KA_W20_Radio1 = nullptr;
  ferolim::RadioButton* KA_W25_Radio1 = nullptr;
  ferolim::RadioButton* KA_W30_Radio1 = nullptr;
  ferolim::RadioButton* KA_W35_Radio1 = nullptr;
  ferolim::RadioButton* KA_W40_Radio1 = nullptr;
  ferolim::RadioButton* KA_andereW_Radio1 = nullptr;
  ferolim::EntryField* KA_andereW_Edit1 = nullptr;
  QLabel* Proz1_Label1 = nullptr;
  QWidget* KA_GroupBox1 = nullptr;
  QWidget* KA1_GroupBox1 = nullptr;
  QLabel* KA1_Label1 = nullptr;
  std::array<ferolim::EntryField*, 4> KA_Edit1{};
  ferolim::DisplayField* KDurchschnitt_Edit1 = nullptr;
  std::array<ferolim::EntryField*, 39> L_Edit1{};
  ferolim::DisplayField* LDurchschnitt_Edit1 = nullptr;
  ferolim::DisplayField* NotenDurchschnitt_Edit1 = nullptr;
  ferolim::CalcButton* Rechne_Button1 = nullptr;
  ferolim::DisplayField* Note_Edit1 = nullptr;

  // Punkte_W
  ferolim::EntryField* KL1_Edit2 = nullptr;
  ferolim::RadioButton* KL1_W40_Radio2 = nullptr;
  ferolim::RadioButton* KL1_W50_Radio2 = nullptr;
  ferolim::RadioButton* KL1_andereW_Radio2 = nullptr;
  ferolim::EntryField* KL1_andereW_Edit2 = nullptr;
  QLabel* Proz1_Label2 = nullptr;
  std::array<ferolim::EntryField*, 16> P_Edit2{};
  ferolim::DisplayField* PDurchschnitt_Edit2 = nullptr;
  ferolim::DisplayField* PunkteDurchschnitt_Edit2 = nullptr;
  ferolim::CalcButton* Rechne_Button2 = nullptr;
  ferolim::DisplayField* Punkte_Edit2 = nullptr;

  // Noten_D
  std::array<ferolim::EntryField*, 40> N_Edit3{};
  ferolim::DisplayField* NotenDurchschnitt_Edit3 = nullptr;
  ferolim::CalcButton* Rechne_Button3 = nullptr;

  // Punkte_D
  std::array<ferolim::EntryField*, 40> P_Edit4{};
  ferolim::DisplayField* PunkteDurchschnitt_Edit4 = nullptr;
  ferolim::CalcButton* Rechne_Button4 = nullptr;
};
