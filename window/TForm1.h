#pragma once
// The main window: five pages on one page control, every control of the fixed layout as a named
// member (objectName = its name), and the handlers of the four calculator pages.

#include <QGroupBox>
#include <QLabel>
#include <QTabWidget>
#include <QWidget>

#include <array>

#include "window/Controls.h"

class TForm1 : public QWidget {
  Q_OBJECT

 public:
  explicit TForm1(QWidget* parent = nullptr);
  ~TForm1() override;

  // Start-up settings, run by the constructor once every control exists.
  void FormCreate();

  // The calculate-button cycle of each page: calculate, then "Neue Eingabe", then calculate...
  void Rechne_Button1Click();
  void Rechne_Button2Click();
  void Rechne_Button3Click();
  void Rechne_Button4Click();

  // Page Noten_W.
  void NeueEingabe_Noten_W();
  void TabStopsAus_Noten_W();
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

  // Page Punkte_W.
  void NeueEingabe_Punkte_W();
  void TabStopsAus_Punkte_W();
  void KL1_W40_Radio2Click();
  void KL1_W50_Radio2Click();
  void KL1_andereW_Radio2Click();

  // Pages Noten_D and Punkte_D.
  void NeueEingabe_Noten_D();
  void NeueEingabe_Punkte_D();

  // --- the controls; numbered families are arrays: L_Edit1[0] is L1_Edit1, KA_Radio1[0] is
  // KA0_Radio1, KA_Edit1[0] is KA1_Edit1.
  QTabWidget* PageControl = nullptr;
  QWidget* Noten_W = nullptr;
  QWidget* Punkte_W = nullptr;
  QWidget* Noten_D = nullptr;
  QWidget* Punkte_D = nullptr;
  QWidget* Info = nullptr;

  // Noten_W
  QGroupBox* GroupBox1_1 = nullptr;
  QGroupBox* RadioGroup1_1 = nullptr;
  std::array<ferolim::RadioButton*, 5> KA_Radio1{};
  QGroupBox* KA_GroupBox1 = nullptr;
  QLabel* Label1_2 = nullptr;
  ferolim::RadioButton* KA_W20_Radio1 = nullptr;
  ferolim::RadioButton* KA_W25_Radio1 = nullptr;
  ferolim::RadioButton* KA_W30_Radio1 = nullptr;
  ferolim::RadioButton* KA_W35_Radio1 = nullptr;
  ferolim::RadioButton* KA_W40_Radio1 = nullptr;
  ferolim::RadioButton* KA_andereW_Radio1 = nullptr;
  ferolim::EntryField* KA_andereW_Edit1 = nullptr;
  QLabel* Proz1_Label1 = nullptr;
  QGroupBox* KA1_GroupBox1 = nullptr;
  QLabel* KA1_Label1 = nullptr;
  std::array<ferolim::EntryField*, 4> KA_Edit1{};
  QLabel* Label1 = nullptr;
  ferolim::DisplayField* KDurchschnitt_Edit1 = nullptr;
  QGroupBox* L_GroupBox1 = nullptr;
  QGroupBox* v = nullptr;
  std::array<ferolim::EntryField*, 39> L_Edit1{};
  QLabel* Label1_7 = nullptr;
  ferolim::DisplayField* LDurchschnitt_Edit1 = nullptr;
  QGroupBox* Ergebnis_GroupBox1 = nullptr;
  QLabel* Durchschnitt_Label1 = nullptr;
  ferolim::DisplayField* NotenDurchschnitt_Edit1 = nullptr;
  ferolim::CalcButton* Rechne_Button1 = nullptr;
  QLabel* Note_Label1 = nullptr;
  ferolim::DisplayField* Note_Edit1 = nullptr;

  // Punkte_W
  QGroupBox* GroupBox1_2 = nullptr;
  QGroupBox* KL_GroupBox2 = nullptr;
  QGroupBox* KL1_GroupBox2 = nullptr;
  QLabel* KL1_Label2 = nullptr;
  ferolim::EntryField* KL1_Edit2 = nullptr;
  QLabel* Wichtung1_Label2 = nullptr;
  ferolim::RadioButton* KL1_W40_Radio2 = nullptr;
  ferolim::RadioButton* KL1_W50_Radio2 = nullptr;
  ferolim::RadioButton* KL1_andereW_Radio2 = nullptr;
  ferolim::EntryField* KL1_andereW_Edit2 = nullptr;
  QLabel* Proz1_Label2 = nullptr;
  QGroupBox* L_GroupBox2 = nullptr;
  QGroupBox* GroupBox2_6 = nullptr;
  std::array<ferolim::EntryField*, 16> P_Edit2{};
  QLabel* Label2_7 = nullptr;
  ferolim::DisplayField* PDurchschnitt_Edit2 = nullptr;
  QGroupBox* Ergebnis_GroupBox2 = nullptr;
  QLabel* DurchschnittLabel2 = nullptr;
  ferolim::DisplayField* PunkteDurchschnitt_Edit2 = nullptr;
  ferolim::CalcButton* Rechne_Button2 = nullptr;
  QLabel* Punkte_Label2 = nullptr;
  ferolim::DisplayField* Punkte_Edit2 = nullptr;

  // Noten_D
  QGroupBox* GroupBox1_3 = nullptr;
  QGroupBox* Noten_GroupBox3 = nullptr;
  QGroupBox* GroupBox3_1 = nullptr;
  std::array<ferolim::EntryField*, 40> N_Edit3{};
  QGroupBox* Ergebnis_GroupBox3 = nullptr;
  QLabel* Durchschnitt_Label3 = nullptr;
  ferolim::DisplayField* NotenDurchschnitt_Edit3 = nullptr;
  ferolim::CalcButton* Rechne_Button3 = nullptr;

  // Punkte_D
  QGroupBox* GroupBox1_4 = nullptr;
  QGroupBox* Punkte_GroupBox3 = nullptr;
  QGroupBox* GroupBox4_1 = nullptr;
  std::array<ferolim::EntryField*, 40> P_Edit4{};
  QGroupBox* Ergebnis_GroupBox4 = nullptr;
  QLabel* Durchschnitt_Label4 = nullptr;
  ferolim::DisplayField* PunkteDurchschnitt_Edit4 = nullptr;
  ferolim::CalcButton* Rechne_Button4 = nullptr;

  // Info
  QGroupBox* Info_GroupBox5 = nullptr;
  ferolim::InfoMemo* InfoText = nullptr;

 protected:
  // The Tab key walks the layout's Tab order, not Qt's creation order.
  bool focusNextPrevChild(bool next) override;
  void changeEvent(QEvent* event) override;

 private:
  void BuildWindow();
  void BuildNoten_W();
  void BuildPunkte_W();
  void BuildNoten_D();
  void BuildPunkte_D();
  void BuildInfo();
  void ConnectHandlers();
  void ConnectFocusAdvance();
  void PageChanged();

  // Shared steps of the set-up radio buttons of Noten_W and Punkte_W.
  void LeereNoten_W();
  void BereitNoten_W();
  void SetzeKlassenarbeiten(int anzahl);
  void WaehleWichtung_Noten_W(bool andereWichtung);
  void LeerePunkte_W();
  void BereitPunkte_W();
  void WaehleWichtung_Punkte_W(bool andereWichtung);

  // The calculations of the four pages, applied to their result fields.
  void Rechne_Noten_W();
  void Rechne_Punkte_W();
  void Rechne_Noten_D();
  void Rechne_Punkte_D();

  bool activatedOnce_ = false;
};

// The one main window, created at program start.
extern TForm1* Form1;

// Per calculator page: true while its calculate button offers a calculation, false while it
// offers "Neue Eingabe". Module state of the window, set true by FormCreate.
extern bool Rechenbereit_Noten_W;
extern bool Rechenbereit_Punkte_W;
extern bool Rechenbereit_Noten_D;
extern bool Rechenbereit_Punkte_D;
