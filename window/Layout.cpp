// The fixed layout of the five pages. Places, sizes and font heights are written as designed for
// 120 pixels per inch and scaled by 0.8 to Qt's 96-dpi pixels; Qt scales on to the screen.

#include <algorithm>

#include <QFont>
#include <QGroupBox>
#include <QLabel>
#include <QTabBar>

#include "window/Controls.h"
#include "window/InfoText.h"
#include "window/TForm1.h"
#include "window/TabOrder.h"

using namespace ferolim;

namespace {

constexpr double kScale = 0.8;

int Scaled(int designPixels) {
  return qRound(designPixels * kScale);
}

struct Schrift {
  const char* face;
  int height;  // character height in design pixels
  bool bold = false;
};

constexpr Schrift kArial17{"Arial", 17};
constexpr Schrift kArial20{"Arial", 20};
constexpr Schrift kArialBold17{"Arial", 17, true};
constexpr Schrift kArialBold18{"Arial", 18, true};
constexpr Schrift kArialBold20{"Arial", 20, true};
constexpr Schrift kCourierBold20{"Courier", 20, true};
constexpr Schrift kArialNarrow17{"Arial Narrow", 17};

const QColor kNavy(0, 0, 128);

QFont MakeFont(const Schrift& schrift) {
  QFont font(QString::fromLatin1(schrift.face));
  font.setPixelSize(Scaled(schrift.height));
  font.setBold(schrift.bold);
  return font;
}

// Name, font, place and Tab position (-1: none) of a new control.
void Place(QWidget* control, const QString& name, int left, int top, int width, int height,
           const Schrift& schrift, int tab) {
  control->setObjectName(name);
  control->setFont(MakeFont(schrift));
  control->setGeometry(Scaled(left), Scaled(top), Scaled(width), Scaled(height));
  if (tab >= 0) {
    SetTabPosition(control, tab);
  }
}

// Captions are never clipped: a label or radio button whose caption needs a little more room
// than the scaled design size (fonts differ slightly between platforms) grows to the right and
// downwards, so that neither the last letter nor a descender ("g") is cut off.
void GrowToCaption(QWidget* control) {
  const QSize needed = control->sizeHint();
  control->resize(std::max(control->width(), needed.width()),
                  std::max(control->height(), needed.height()));
}

QGroupBox* Box(QWidget* parent, const QString& name, int left, int top, int width, int height,
               const QString& caption, const Schrift& schrift, int tab,
               const QString& accessibleName = QString()) {
  auto* box = new QGroupBox(caption, parent);
  Place(box, name, left, top, width, height, schrift, tab);
  box->setFocusPolicy(Qt::NoFocus);
  box->setAccessibleName(accessibleName.isEmpty() ? caption.trimmed() : accessibleName);
  return box;
}

QLabel* Label(QWidget* parent, const QString& name, int left, int top, int width, int height,
              const QString& caption) {
  auto* label = new QLabel(caption, parent);
  Place(label, name, left, top, width, height, kArial17, -1);
  label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  GrowToCaption(label);
  return label;
}

RadioButton* Radio(QWidget* parent, const QString& name, int left, int top, int width, int height,
                   const QString& caption, int tab) {
  auto* radio = new RadioButton(caption, parent);
  Place(radio, name, left, top, width, height, kArial17, tab);
  radio->setAccessibleName(caption);
  GrowToCaption(radio);
  return radio;
}

EntryField* Entry(QWidget* parent, const QString& name, int left, int top, int width, int height,
                  const Schrift& schrift, int maxLength, int tab, const QString& accessibleName) {
  auto* field = new EntryField(parent, maxLength);
  Place(field, name, left, top, width, height, schrift, tab);
  field->setAccessibleName(accessibleName);
  // The design gives these fields just the room of one or two characters; Qt's inner margins
  // would otherwise scroll the text out of sight.
  field->setTextMargins(-1, 0, -1, 0);
  return field;
}

DisplayField* Display(QWidget* parent, const QString& name, int left, int top, int width,
                      int height, const Schrift& schrift, int tab, const QString& accessibleName,
                      bool mainResult) {
  auto* field = new DisplayField(parent);
  Place(field, name, left, top, width, height, schrift, tab);
  field->setAccessibleName(accessibleName);
  if (mainResult) {
    field->SetTextColor(kNavy);
  }
  return field;
}

CalcButton* Button(QWidget* parent, const QString& name, int left, int top, int width, int height,
                   const QString& caption, int tab) {
  auto* button = new CalcButton(caption, parent);
  Place(button, name, left, top, width, height, kArial20, tab);
  button->setAccessibleName(caption);
  return button;
}

QString Numbered(const char* prefix, int n, const char* suffix) {
  return QString::fromLatin1(prefix) + QString::number(n) + QString::fromLatin1(suffix);
}

QWidget* Page(QTabWidget* pageControl, const QString& name, const QString& caption, int tab) {
  auto* page = new QWidget;
  page->setObjectName(name);
  SetTabPosition(page, tab);
  pageControl->addTab(page, caption);
  return page;
}

}  // namespace

void TForm1::BuildWindow() {
  setObjectName(QStringLiteral("Form1"));
  setWindowTitle(QStringLiteral("Ferolim"));
  QFont windowFont(QStringLiteral("MS Sans Serif"));
  windowFont.setPixelSize(Scaled(14));
  setFont(windowFont);
  resize(Scaled(882), Scaled(627));

  PageControl = new QTabWidget(this);
  Place(PageControl, QStringLiteral("PageControl"), 5, 5, 868, 612, kArial17, 0);
  PageControl->setFocusPolicy(Qt::NoFocus);
  PageControl->tabBar()->setFocusPolicy(Qt::NoFocus);
  PageControl->tabBar()->setCursor(Qt::PointingHandCursor);
  PageControl->setAccessibleName(QStringLiteral("Seiten"));

  Noten_W = Page(PageControl, QStringLiteral("Noten_W"), QStringLiteral("Noten mit Wichtung"), 0);
  Punkte_W =
      Page(PageControl, QStringLiteral("Punkte_W"), QStringLiteral("Punkte mit Wichtung"), 1);
  Noten_D = Page(PageControl, QStringLiteral("Noten_D"), QStringLiteral("Notendurchschnitt"), 2);
  Punkte_D = Page(PageControl, QStringLiteral("Punkte_D"), QStringLiteral("Punktedurchschnitt"), 3);
  Info = Page(PageControl, QStringLiteral("Info"), QStringLiteral("Info"), 4);

  BuildNoten_W();
  BuildPunkte_W();
  BuildNoten_D();
  BuildPunkte_D();
  BuildInfo();
  PageControl->setCurrentIndex(0);

  // Each label names the field beside it, for assistive technology.
  const std::pair<QLabel*, QWidget*> labelled[] = {
      {KA1_Label1, KA_Edit1[0]},
      {Proz1_Label1, KA_andereW_Edit1},
      {Label1, KDurchschnitt_Edit1},
      {Label1_7, LDurchschnitt_Edit1},
      {Durchschnitt_Label1, NotenDurchschnitt_Edit1},
      {Note_Label1, Note_Edit1},
      {KL1_Label2, KL1_Edit2},
      {Proz1_Label2, KL1_andereW_Edit2},
      {Label2_7, PDurchschnitt_Edit2},
      {DurchschnittLabel2, PunkteDurchschnitt_Edit2},
      {Punkte_Label2, Punkte_Edit2},
      {Durchschnitt_Label3, NotenDurchschnitt_Edit3},
      {Durchschnitt_Label4, PunkteDurchschnitt_Edit4},
  };
  for (const auto& [label, field] : labelled) {
    label->setBuddy(field);
  }
}

void TForm1::BuildNoten_W() {
  GroupBox1_1 = Box(Noten_W, QStringLiteral("GroupBox1_1"), 5, 0, 850, 569,
                    QStringLiteral(" Notenberechnung unter Berücksichtigung der Wichtung der "
                                   "Klassenarbeiten "),
                    kArialBold18, 0);
  // An empty radio group: only the captioned frame behind the count radio buttons, which belong
  // to GroupBox1_1 and so form one group there.
  RadioGroup1_1 = Box(GroupBox1_1, QStringLiteral("RadioGroup1_1"), 10, 39, 815, 66,
                      QStringLiteral(" Anzahl der Klassenarbeiten "), kArial17, 0);
  const char* counts[] = {"keine", "eine", "zwei", "drei", "vier"};
  const int countWidths[] = {80, 70, 85, 73, 77};
  const int countTabs[] = {1, 2, 3, 7, 8};
  for (int k = 0; k < 5; ++k) {
    KA_Radio1[k] = Radio(GroupBox1_1, Numbered("KA", k, "_Radio1"), 100 + 100 * k, 68,
                         countWidths[k], 25, QString::fromLatin1(counts[k]), countTabs[k]);
  }
  KA_Radio1[1]->setChecked(true);

  KA_GroupBox1 = Box(GroupBox1_1, QStringLiteral("KA_GroupBox1"), 66, 120, 759, 161,
                     QStringLiteral(" Klassenarbeiten "), kArial17, 4);
  Label1_2 =
      Label(KA_GroupBox1, QStringLiteral("Label1_2"), 36, 25, 70, 19, QStringLiteral("Wichtung"));
  KA_W20_Radio1 = Radio(KA_GroupBox1, QStringLiteral("KA_W20_Radio1"), 40, 50, 74, 25,
                        QStringLiteral("20 %"), 1);
  KA_W25_Radio1 = Radio(KA_GroupBox1, QStringLiteral("KA_W25_Radio1"), 120, 50, 74, 25,
                        QStringLiteral("25 %"), 2);
  KA_W30_Radio1 = Radio(KA_GroupBox1, QStringLiteral("KA_W30_Radio1"), 200, 50, 73, 25,
                        QStringLiteral("30 %"), 3);
  KA_W35_Radio1 = Radio(KA_GroupBox1, QStringLiteral("KA_W35_Radio1"), 280, 50, 73, 25,
                        QStringLiteral("35 %"), 4);
  KA_W40_Radio1 = Radio(KA_GroupBox1, QStringLiteral("KA_W40_Radio1"), 360, 50, 73, 25,
                        QStringLiteral("40 %"), 5);
  KA_andereW_Radio1 = Radio(KA_GroupBox1, QStringLiteral("KA_andereW_Radio1"), 488, 50, 177, 25,
                            QStringLiteral("andere Wichtung"), 6);
  KA_W30_Radio1->setChecked(true);
  KA_andereW_Edit1 = Entry(KA_GroupBox1, QStringLiteral("KA_andereW_Edit1"), 665, 46, 40, 28,
                           kArialNarrow17, 2, 7, QStringLiteral("Wichtung in Prozent"));
  KA_andereW_Edit1->setVisible(false);
  SetTabStop(KA_andereW_Edit1, false);
  Proz1_Label1 =
      Label(KA_GroupBox1, QStringLiteral("Proz1_Label1"), 714, 50, 15, 19, QStringLiteral("%"));
  Proz1_Label1->setVisible(false);

  KA1_GroupBox1 = Box(KA_GroupBox1, QStringLiteral("KA1_GroupBox1"), 32, 80, 685, 73, QString(),
                      kArial17, 0, QStringLiteral("Noten der Klassenarbeiten"));
  KA1_Label1 = Label(KA1_GroupBox1, QStringLiteral("KA1_Label1"), 28, 31, 98, 19,
                     QStringLiteral("Klassenarbeit"));
  for (int n = 1; n <= 4; ++n) {
    const bool first = n == 1;
    KA_Edit1[n - 1] = Entry(KA1_GroupBox1, Numbered("KA", n, "_Edit1"), 186 + 30 * (n - 1), 28, 21,
                            first ? 28 : 27, first ? kCourierBold20 : kArial17, first ? 1 : 0,
                            first ? 0 : n, Numbered("Klassenarbeit ", n, ""));
  }
  Label1 = Label(KA1_GroupBox1, QStringLiteral("Label1"), 435, 31, 92, 19,
                 QStringLiteral("Durchschnitt"));
  KDurchschnitt_Edit1 =
      Display(KA1_GroupBox1, QStringLiteral("KDurchschnitt_Edit1"), 576, 28, 57, 25, kArialBold17,
              1, QStringLiteral("Durchschnitt der Klassenarbeiten"), false);

  L_GroupBox1 = Box(GroupBox1_1, QStringLiteral("L_GroupBox1"), 66, 296, 759, 177,
                    QStringLiteral(" sonstige Leistungen "), kArial17, 5);
  v = Box(L_GroupBox1, QStringLiteral("v"), 32, 25, 685, 144, QString(), kArial17, 0,
          QStringLiteral("Noten der sonstigen Leistungen"));
  for (int n = 1; n <= 39; ++n) {
    const int row = (n - 1) / 13;
    const int column = (n - 1) % 13;
    L_Edit1[n - 1] = Entry(v, Numbered("L", n, "_Edit1"), 20 + 27 * column, 21 + 40 * row, 21, 28,
                           kCourierBold20, n <= 15 ? 1 : 0, n <= 15 ? n - 1 : n,
                           Numbered("sonstige Leistung ", n, ""));
  }
  Label1_7 = Label(v, QStringLiteral("Label1_7"), 435, 73, 92, 19, QStringLiteral("Durchschnitt"));
  LDurchschnitt_Edit1 =
      Display(v, QStringLiteral("LDurchschnitt_Edit1"), 576, 69, 57, 25, kArialBold17, 15,
              QStringLiteral("Durchschnitt der sonstigen Leistungen"), false);

  Ergebnis_GroupBox1 = Box(GroupBox1_1, QStringLiteral("Ergebnis_GroupBox1"), 10, 487, 815, 61,
                           QStringLiteral(" Ergebnis "), kArial20, 6);
  Durchschnitt_Label1 = Label(Ergebnis_GroupBox1, QStringLiteral("Durchschnitt_Label1"), 98, 25, 92,
                              19, QStringLiteral("Durchschnitt"));
  NotenDurchschnitt_Edit1 =
      Display(Ergebnis_GroupBox1, QStringLiteral("NotenDurchschnitt_Edit1"), 220, 20, 77, 30,
              kArialBold20, 1, QStringLiteral("Durchschnitt"), true);
  Rechne_Button1 = Button(Ergebnis_GroupBox1, QStringLiteral("Rechne_Button1"), 361, 20, 220, 30,
                          QStringLiteral("Berechne Note"), 2);
  Rechne_Button1->setCursor(Qt::PointingHandCursor);
  Note_Label1 = Label(Ergebnis_GroupBox1, QStringLiteral("Note_Label1"), 625, 25, 33, 19,
                      QStringLiteral("Note"));
  Note_Edit1 = Display(Ergebnis_GroupBox1, QStringLiteral("Note_Edit1"), 697, 20, 104, 30,
                       kArialBold20, 0, QStringLiteral("Note"), true);
}

void TForm1::BuildPunkte_W() {
  GroupBox1_2 = Box(Punkte_W, QStringLiteral("GroupBox1_2"), 5, 0, 850, 569,
                    QStringLiteral(" Punkteberechnung unter Berücksichtigung der Wichtung der "
                                   "Klausur "),
                    kArialBold18, 0);
  KL_GroupBox2 =
      Box(GroupBox1_2, QStringLiteral("KL_GroupBox2"), 66, 45, 759, 203,
          QStringLiteral(" Klausur "), kArial17, 0, QStringLiteral("Klausur und Wichtung"));
  KL1_GroupBox2 = Box(KL_GroupBox2, QStringLiteral("KL1_GroupBox2"), 32, 34, 685, 130, QString(),
                      kArial17, 0, QStringLiteral("Punkte und Wichtung der Klausur"));
  KL1_Label2 =
      Label(KL1_GroupBox2, QStringLiteral("KL1_Label2"), 47, 32, 55, 19, QStringLiteral("Klausur"));
  KL1_Edit2 = Entry(KL1_GroupBox2, QStringLiteral("KL1_Edit2"), 138, 30, 37, 28, kCourierBold20, 2,
                    1, QStringLiteral("Klausur"));
  Wichtung1_Label2 = Label(KL1_GroupBox2, QStringLiteral("Wichtung1_Label2"), 100, 86, 75, 19,
                           QStringLiteral("Wichtung:"));
  KL1_W40_Radio2 = Radio(KL1_GroupBox2, QStringLiteral("KL1_W40_Radio2"), 200, 86, 80, 25,
                         QStringLiteral("40 %"), 0);
  KL1_W50_Radio2 = Radio(KL1_GroupBox2, QStringLiteral("KL1_W50_Radio2"), 284, 86, 88, 25,
                         QStringLiteral("50 %"), 2);
  KL1_andereW_Radio2 = Radio(KL1_GroupBox2, QStringLiteral("KL1_andereW_Radio2"), 408, 86, 185, 25,
                             QStringLiteral("andere Wichtung"), 3);
  KL1_W40_Radio2->setChecked(true);
  KL1_andereW_Edit2 = Entry(KL1_GroupBox2, QStringLiteral("KL1_andereW_Edit2"), 596, 83, 37, 27,
                            kArial17, 2, 4, QStringLiteral("Wichtung in Prozent"));
  KL1_andereW_Edit2->setVisible(false);
  Proz1_Label2 =
      Label(KL1_GroupBox2, QStringLiteral("Proz1_Label2"), 638, 86, 15, 19, QStringLiteral("%"));
  Proz1_Label2->setVisible(false);

  L_GroupBox2 = Box(GroupBox1_2, QStringLiteral("L_GroupBox2"), 66, 273, 759, 200,
                    QStringLiteral(" sonstige Leistungen "), kArial17, 1);
  GroupBox2_6 = Box(L_GroupBox2, QStringLiteral("GroupBox2_6"), 32, 36, 685, 129, QString(),
                    kArial17, 0, QStringLiteral("Punkte der sonstigen Leistungen"));
  const int columnLefts[] = {20, 69, 118, 167, 217, 266, 315, 364};
  for (int n = 1; n <= 16; ++n) {
    const int row = (n - 1) / 8;
    const int column = (n - 1) % 8;
    P_Edit2[n - 1] =
        Entry(GroupBox2_6, Numbered("P", n, "_Edit2"), columnLefts[column], row == 0 ? 30 : 80,
              row == 0 ? 37 : 36, 28, kCourierBold20, n <= 9 ? 2 : 0, n <= 9 ? n - 1 : n,
              Numbered("sonstige Leistung ", n, ""));
  }
  Label2_7 = Label(GroupBox2_6, QStringLiteral("Label2_7"), 450, 68, 92, 19,
                   QStringLiteral("Durchschnitt"));
  PDurchschnitt_Edit2 =
      Display(GroupBox2_6, QStringLiteral("PDurchschnitt_Edit2"), 570, 64, 78, 25, kArialBold17, 9,
              QStringLiteral("Durchschnitt der sonstigen Leistungen"), false);

  Ergebnis_GroupBox2 = Box(GroupBox1_2, QStringLiteral("Ergebnis_GroupBox2"), 10, 487, 815, 61,
                           QStringLiteral(" Ergebnis "), kArial20, 2);
  DurchschnittLabel2 = Label(Ergebnis_GroupBox2, QStringLiteral("DurchschnittLabel2"), 98, 25, 92,
                             19, QStringLiteral("Durchschnitt"));
  PunkteDurchschnitt_Edit2 =
      Display(Ergebnis_GroupBox2, QStringLiteral("PunkteDurchschnitt_Edit2"), 220, 20, 93, 30,
              kArialBold20, 1, QStringLiteral("Durchschnitt"), true);
  Rechne_Button2 = Button(Ergebnis_GroupBox2, QStringLiteral("Rechne_Button2"), 361, 20, 208, 30,
                          QStringLiteral("Berechne Punkte"), 2);
  Punkte_Label2 = Label(Ergebnis_GroupBox2, QStringLiteral("Punkte_Label2"), 602, 25, 50, 19,
                        QStringLiteral("Punkte"));
  Punkte_Edit2 = Display(Ergebnis_GroupBox2, QStringLiteral("Punkte_Edit2"), 677, 20, 124, 30,
                         kArialBold20, 0, QStringLiteral("Punkte"), true);
}

namespace {

// The forty fields of an average page: four rows of ten; column 0 is one pixel narrower.
template <typename MakeField>
void AverageGrid(MakeField makeField) {
  const int rowTops[] = {39, 89, 138, 187};
  const int columnLefts[] = {30, 79, 128, 177, 226, 276, 325, 374, 423, 473};
  for (int n = 1; n <= 40; ++n) {
    const int row = (n - 1) / 10;
    const int column = (n - 1) % 10;
    makeField(n, columnLefts[column], rowTops[row], column == 0);
  }
}

}  // namespace

void TForm1::BuildNoten_D() {
  GroupBox1_3 =
      Box(Noten_D, QStringLiteral("GroupBox1_3"), 5, 0, 850, 533,
          QStringLiteral(" Notendurchschnittsberechnung ohne Wichtung "), kArialBold18, 0);
  Noten_GroupBox3 = Box(GroupBox1_3, QStringLiteral("Noten_GroupBox3"), 81, 70, 579, 307,
                        QStringLiteral(" Noteneingabe "), kArial17, 0);
  GroupBox3_1 = Box(Noten_GroupBox3, QStringLiteral("GroupBox3_1"), 31, 30, 523, 247, QString(),
                    kArial17, 0, QStringLiteral("Eingabefelder der Noten"));
  AverageGrid([this](int n, int left, int top, bool narrow) {
    N_Edit3[n - 1] = Entry(GroupBox3_1, Numbered("N", n, "_Edit3"), left, top, narrow ? 20 : 21, 28,
                           kCourierBold20, 1, n - 1, Numbered("Note ", n, ""));
  });
  Ergebnis_GroupBox3 = Box(GroupBox1_3, QStringLiteral("Ergebnis_GroupBox3"), 10, 450, 823, 61,
                           QStringLiteral(" Ergebnis "), kArial20, 1);
  Durchschnitt_Label3 = Label(Ergebnis_GroupBox3, QStringLiteral("Durchschnitt_Label3"), 118, 25,
                              92, 19, QStringLiteral("Durchschnitt"));
  NotenDurchschnitt_Edit3 =
      Display(Ergebnis_GroupBox3, QStringLiteral("NotenDurchschnitt_Edit3"), 250, 20, 80, 30,
              kArialBold20, 0, QStringLiteral("Durchschnitt"), true);
  Rechne_Button3 = Button(Ergebnis_GroupBox3, QStringLiteral("Rechne_Button3"), 400, 20, 346, 30,
                          QStringLiteral("Berechne Notendurchschnitt"), 1);
}

void TForm1::BuildPunkte_D() {
  GroupBox1_4 =
      Box(Punkte_D, QStringLiteral("GroupBox1_4"), 5, 0, 850, 533,
          QStringLiteral(" Punktedurchschnittsberechnung ohne Wichtung "), kArialBold18, 0);
  Punkte_GroupBox3 = Box(GroupBox1_4, QStringLiteral("Punkte_GroupBox3"), 68, 70, 594, 307,
                         QStringLiteral(" Punkteeingabe "), kArial17, 0);
  GroupBox4_1 = Box(Punkte_GroupBox3, QStringLiteral("GroupBox4_1"), 30, 30, 539, 247, QString(),
                    kArial17, 0, QStringLiteral("Eingabefelder der Punkte"));
  AverageGrid([this](int n, int left, int top, bool narrow) {
    P_Edit4[n - 1] = Entry(GroupBox4_1, Numbered("P", n, "_Edit4"), left, top, narrow ? 36 : 37, 28,
                           kCourierBold20, 2, n - 1, Numbered("Punkte ", n, ""));
  });
  Ergebnis_GroupBox4 = Box(GroupBox1_4, QStringLiteral("Ergebnis_GroupBox4"), 10, 450, 823, 61,
                           QStringLiteral(" Ergebnis "), kArial20, 1);
  Durchschnitt_Label4 = Label(Ergebnis_GroupBox4, QStringLiteral("Durchschnitt_Label4"), 118, 25,
                              92, 19, QStringLiteral("Durchschnitt"));
  PunkteDurchschnitt_Edit4 =
      Display(Ergebnis_GroupBox4, QStringLiteral("PunkteDurchschnitt_Edit4"), 250, 20, 80, 30,
              kArialBold20, 0, QStringLiteral("Durchschnitt"), true);
  Rechne_Button4 = Button(Ergebnis_GroupBox4, QStringLiteral("Rechne_Button4"), 400, 20, 346, 30,
                          QStringLiteral("Berechne Punktedurchschnitt"), 1);
}

void TForm1::BuildInfo() {
  Info_GroupBox5 =
      Box(Info, QStringLiteral("Info_GroupBox5"), 5, 0, 850, 569,
          QStringLiteral(" Ferolim – Notenrechner für Sachsen-Anhalt "), kArialBold18, 0);
  InfoText = new InfoMemo(Info_GroupBox5);
  Place(InfoText, QStringLiteral("InfoText"), 31, 39, 786, 514, {"Times New Roman", 20}, 0);
  InfoText->setAccessibleName(QStringLiteral("Info"));
  QPalette palette = InfoText->palette();
  palette.setColor(QPalette::Base, Qt::white);
  InfoText->setPalette(palette);
  InfoText->setPlainText(InfoTextLines().join(QLatin1Char('\n')));
}
