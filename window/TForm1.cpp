#include "window/TForm1.h"

#include <QClipboard>
#include <QEvent>
#include <QGuiApplication>
#include <QLabel>
#include <QScreen>
#include <QStyle>
#include <QTabWidget>

#include "core/fehler.h"
#include "page/layout.h"
#include "page/refusal.h"
#include "window/Layout.h"
#include "window/PageText.h"
#include "window/toolkit/CalcButton.h"
#include "window/toolkit/DisplayField.h"
#include "window/toolkit/EntryField.h"
#include "window/toolkit/Focus.h"
#include "window/toolkit/RadioButton.h"
#include "window/toolkit/TabOrder.h"

using namespace ferolim;

namespace {

// The control of the layout with this name; the layout table and the page code must agree.
template <typename Control>
Control* controlNamed(const LayoutControls& controls, const QString& name) {
  auto* control = qobject_cast<Control*>(controls.value(name));
  Q_ASSERT_X(control != nullptr, "TForm1", qPrintable(name));
  return control;
}

template <typename Control, std::size_t N>
void findFamily(const LayoutControls& controls, std::array<Control*, N>& family, const char* prefix,
                const char* suffix, int first) {
  for (std::size_t k = 0; k < N; ++k) {
    family[k] = controlNamed<Control>(controls, QString::fromLatin1(prefix) +
                                                    QString::number(first + int(k)) +
                                                    QString::fromLatin1(suffix));
  }
}

template <typename Field, std::size_t N>
QList<Field*> listOf(const std::array<Field*, N>& family) {
  return QList<Field*>(family.begin(), family.end());
}

}  // namespace

TForm1::TForm1(QWidget* parent) : QWidget(parent) {
  findControls(buildLayout(this));
  describePages();
  connectHandlers();
  connectFocusAdvance();
  FormCreate();
  if (QScreen* screen = QGuiApplication::primaryScreen()) {
    setGeometry(
        QStyle::alignedRect(Qt::LeftToRight, Qt::AlignCenter, size(), screen->availableGeometry()));
  }
}

TForm1::~TForm1() = default;

// What is hidden and what is no tab stop at start are columns of the layout table.
void TForm1::FormCreate() {
  pageNoten_W_.Rechenbereit = true;
  pagePunkte_W_.Rechenbereit = true;
  pageNoten_D_.Rechenbereit = true;
  pagePunkte_D_.Rechenbereit = true;
}

void TForm1::findControls(const LayoutControls& controls) {
  PageControl = controlNamed<QTabWidget>(controls, QStringLiteral("PageControl"));

  findFamily(controls, KA_Radio1, "KA", "_Radio1", 0);
  KA_W20_Radio1 = controlNamed<RadioButton>(controls, QStringLiteral("KA_W20_Radio1"));
  KA_W25_Radio1 = controlNamed<RadioButton>(controls, QStringLiteral("KA_W25_Radio1"));
  KA_W30_Radio1 = controlNamed<RadioButton>(controls, QStringLiteral("KA_W30_Radio1"));
  KA_W35_Radio1 = controlNamed<RadioButton>(controls, QStringLiteral("KA_W35_Radio1"));
  KA_W40_Radio1 = controlNamed<RadioButton>(controls, QStringLiteral("KA_W40_Radio1"));
  KA_andereW_Radio1 = controlNamed<RadioButton>(controls, QStringLiteral("KA_andereW_Radio1"));
  KA_andereW_Edit1 = controlNamed<EntryField>(controls, QStringLiteral("KA_andereW_Edit1"));
  Proz1_Label1 = controlNamed<QLabel>(controls, QStringLiteral("Proz1_Label1"));
  KA_GroupBox1 = controlNamed<QWidget>(controls, QStringLiteral("KA_GroupBox1"));
  KA1_GroupBox1 = controlNamed<QWidget>(controls, QStringLiteral("KA1_GroupBox1"));
  KA1_Label1 = controlNamed<QLabel>(controls, QStringLiteral("KA1_Label1"));
  findFamily(controls, KA_Edit1, "KA", "_Edit1", 1);
  KDurchschnitt_Edit1 = controlNamed<DisplayField>(controls, QStringLiteral("KDurchschnitt_Edit1"));
  findFamily(controls, L_Edit1, "L", "_Edit1", 1);
  LDurchschnitt_Edit1 = controlNamed<DisplayField>(controls, QStringLiteral("LDurchschnitt_Edit1"));
  NotenDurchschnitt_Edit1 =
      controlNamed<DisplayField>(controls, QStringLiteral("NotenDurchschnitt_Edit1"));
  Rechne_Button1 = controlNamed<CalcButton>(controls, QStringLiteral("Rechne_Button1"));
  Note_Edit1 = controlNamed<DisplayField>(controls, QStringLiteral("Note_Edit1"));

  KL1_Edit2 = controlNamed<EntryField>(controls, QStringLiteral("KL1_Edit2"));
  KL1_W40_Radio2 = controlNamed<RadioButton>(controls, QStringLiteral("KL1_W40_Radio2"));
  KL1_W50_Radio2 = controlNamed<RadioButton>(controls, QStringLiteral("KL1_W50_Radio2"));
  KL1_andereW_Radio2 = controlNamed<RadioButton>(controls, QStringLiteral("KL1_andereW_Radio2"));
  KL1_andereW_Edit2 = controlNamed<EntryField>(controls, QStringLiteral("KL1_andereW_Edit2"));
  Proz1_Label2 = controlNamed<QLabel>(controls, QStringLiteral("Proz1_Label2"));
  findFamily(controls, P_Edit2, "P", "_Edit2", 1);
  PDurchschnitt_Edit2 = controlNamed<DisplayField>(controls, QStringLiteral("PDurchschnitt_Edit2"));
  PunkteDurchschnitt_Edit2 =
      controlNamed<DisplayField>(controls, QStringLiteral("PunkteDurchschnitt_Edit2"));
  Rechne_Button2 = controlNamed<CalcButton>(controls, QStringLiteral("Rechne_Button2"));
  Punkte_Edit2 = controlNamed<DisplayField>(controls, QStringLiteral("Punkte_Edit2"));

  findFamily(controls, N_Edit3, "N", "_Edit3", 1);
  NotenDurchschnitt_Edit3 =
      controlNamed<DisplayField>(controls, QStringLiteral("NotenDurchschnitt_Edit3"));
  Rechne_Button3 = controlNamed<CalcButton>(controls, QStringLiteral("Rechne_Button3"));

  findFamily(controls, P_Edit4, "P", "_Edit4", 1);
  PunkteDurchschnitt_Edit4 =
      controlNamed<DisplayField>(controls, QStringLiteral("PunkteDurchschnitt_Edit4"));
  Rechne_Button4 = controlNamed<CalcButton>(controls, QStringLiteral("Rechne_Button4"));
}

void TForm1::describePages() {
  pageNoten_W_.button = Rechne_Button1;
  pageNoten_W_.readyCaption = QStringLiteral("Berechne Note");
  pageNoten_W_.tabStopsAus = &TForm1::TabStopsAus_Noten_W;
  pageNoten_W_.calculate = &TForm1::calculateNoten_W;
  pageNoten_W_.neueEingabe = &TForm1::NeueEingabe_Noten_W;
  pageNoten_W_.clearFields = &TForm1::clearFieldsNoten_W;
  pageNoten_W_.mainResult = NotenDurchschnitt_Edit1;
  pageNoten_W_.results = {KDurchschnitt_Edit1, LDurchschnitt_Edit1, NotenDurchschnitt_Edit1,
                          Note_Edit1};
  pageNoten_W_.summary = {NotenDurchschnitt_Edit1, Note_Edit1};
  pageNoten_W_.entries = QList<EntryField*>{KA_andereW_Edit1} + listOf(KA_Edit1) + listOf(L_Edit1);

  pagePunkte_W_.button = Rechne_Button2;
  pagePunkte_W_.readyCaption = QStringLiteral("Berechne Punkte");
  pagePunkte_W_.tabStopsAus = &TForm1::TabStopsAus_Punkte_W;
  pagePunkte_W_.calculate = &TForm1::calculatePunkte_W;
  pagePunkte_W_.neueEingabe = &TForm1::NeueEingabe_Punkte_W;
  pagePunkte_W_.clearFields = &TForm1::clearFieldsPunkte_W;
  pagePunkte_W_.mainResult = PunkteDurchschnitt_Edit2;
  pagePunkte_W_.results = {PDurchschnitt_Edit2, PunkteDurchschnitt_Edit2, Punkte_Edit2};
  pagePunkte_W_.summary = {PunkteDurchschnitt_Edit2, Punkte_Edit2};
  pagePunkte_W_.entries = QList<EntryField*>{KL1_andereW_Edit2, KL1_Edit2} + listOf(P_Edit2);

  pageNoten_D_.button = Rechne_Button3;
  pageNoten_D_.readyCaption = QStringLiteral("Berechne Notendurchschnitt");
  pageNoten_D_.calculate = &TForm1::calculateNoten_D;
  pageNoten_D_.neueEingabe = &TForm1::NeueEingabe_Noten_D;
  pageNoten_D_.mainResult = NotenDurchschnitt_Edit3;
  pageNoten_D_.results = {NotenDurchschnitt_Edit3};
  pageNoten_D_.summary = pageNoten_D_.results;
  pageNoten_D_.entries = listOf(N_Edit3);

  pagePunkte_D_.button = Rechne_Button4;
  pagePunkte_D_.readyCaption = QStringLiteral("Berechne Punktedurchschnitt");
  pagePunkte_D_.calculate = &TForm1::calculatePunkte_D;
  pagePunkte_D_.neueEingabe = &TForm1::NeueEingabe_Punkte_D;
  pagePunkte_D_.mainResult = PunkteDurchschnitt_Edit4;
  pagePunkte_D_.results = {PunkteDurchschnitt_Edit4};
  pagePunkte_D_.summary = pagePunkte_D_.results;
  pagePunkte_D_.entries = listOf(P_Edit4);
}

// Every event reaches its handler through a Qt signal connected to a member function.
void TForm1::connectHandlers() {
  const std::pair<RadioButton*, void (TForm1::*)()> radioHandlers[] = {
      {KA_Radio1[0], &TForm1::KA0_Radio1Click},
      {KA_Radio1[1], &TForm1::KA1_Radio1Click},
      {KA_Radio1[2], &TForm1::KA2_Radio1Click},
      {KA_Radio1[3], &TForm1::KA3_Radio1Click},
      {KA_Radio1[4], &TForm1::KA4_Radio1Click},
      {KA_W20_Radio1, &TForm1::KA_W20_Radio1Click},
      {KA_W25_Radio1, &TForm1::KA_W25_Radio1Click},
      {KA_W30_Radio1, &TForm1::KA_W30_Radio1Click},
      {KA_W35_Radio1, &TForm1::KA_W35_Radio1Click},
      {KA_W40_Radio1, &TForm1::KA_W40_Radio1Click},
      {KA_andereW_Radio1, &TForm1::KA_andereW_Radio1Click},
      {KL1_W40_Radio2, &TForm1::KL1_W40_Radio2Click},
      {KL1_W50_Radio2, &TForm1::KL1_W50_Radio2Click},
      {KL1_andereW_Radio2, &TForm1::KL1_andereW_Radio2Click},
  };
  for (const auto& [radio, handler] : radioHandlers) {
    connect(radio, &RadioButton::chosen, this, handler);
  }
  KA_andereW_Radio1->setCompanionField(KA_andereW_Edit1);
  KL1_andereW_Radio2->setCompanionField(KL1_andereW_Edit2);

  connect(Rechne_Button1, &QPushButton::clicked, this, &TForm1::Rechne_Button1Click);
  connect(Rechne_Button2, &QPushButton::clicked, this, &TForm1::Rechne_Button2Click);
  connect(Rechne_Button3, &QPushButton::clicked, this, &TForm1::Rechne_Button3Click);
  connect(Rechne_Button4, &QPushButton::clicked, this, &TForm1::Rechne_Button4Click);
  for (CalculatorPage* page : {&pageNoten_W_, &pagePunkte_W_, &pageNoten_D_, &pagePunkte_D_}) {
    connect(page->button, &CalcButton::copyPressed, this, [this, page] {
      if (!page->Rechenbereit) {
        QGuiApplication::clipboard()->setText(resultsText(*page, QStringLiteral("; ")));
      }
    });
    // A change the user makes to a page that shows results makes it ready again: one mistyped
    // mark costs one field, not the whole page.
    for (EntryField* field : page->entries) {
      connect(field, &EntryField::changedByUser, this, [this, page] { makeReady(*page); });
    }
  }

  connect(PageControl, &QTabWidget::currentChanged, this, &TForm1::pageChanged);
}

// --- the calculate-button cycle

void TForm1::Rechne_Button1Click() {
  calculateButtonCycle(pageNoten_W_);
}
void TForm1::Rechne_Button2Click() {
  calculateButtonCycle(pagePunkte_W_);
}
void TForm1::Rechne_Button3Click() {
  calculateButtonCycle(pageNoten_D_);
}
void TForm1::Rechne_Button4Click() {
  calculateButtonCycle(pagePunkte_D_);
}

// Whatever the calculation's outcome, the next click clears: after an error display the button
// reads "Neue Eingabe" just as after a result.
void TForm1::calculateButtonCycle(CalculatorPage& page) {
  if (page.tabStopsAus != nullptr) {
    (this->*page.tabStopsAus)();
  }
  page.Rechenbereit = !page.Rechenbereit;
  if (page.Rechenbereit) {
    (this->*page.neueEingabe)();
    offerCalculation(page);
  } else {
    (this->*page.calculate)();
    page.button->setCaption(QStringLiteral("Neue Eingabe"));
    // The button keeps the focus, so a screen reader hears the results there.
    page.button->setAccessibleDescription(resultsText(page, QStringLiteral(", ")));
  }
}

void TForm1::makeReady(CalculatorPage& page) {
  if (page.Rechenbereit) {
    return;
  }
  for (DisplayField* field : page.results) {
    field->setText(QString());
  }
  page.mainResult->setBackground(Qt::white);
  offerCalculation(page);
}

void TForm1::offerCalculation(CalculatorPage& page) {
  clearErrorMarks(page);
  page.Rechenbereit = true;
  page.button->setCaption(page.readyCaption);
  page.button->setAccessibleDescription(QString());
}

void TForm1::clearForNewChoice(CalculatorPage& page) {
  (this->*page.clearFields)();
  page.mainResult->setBackground(Qt::white);
  offerCalculation(page);
}

void TForm1::showErrors(CalculatorPage& page, const std::vector<Fehlerstelle>& fehler) {
  FehlerAnzeige(page.mainResult);
  // Every refused field is marked; the main result names the first.
  for (const Fehlerstelle& stelle : fehler) {
    const QString reason = QString::fromStdString(refusalReason(stelle));
    if (&stelle == &fehler.front()) {
      page.mainResult->setToolTip(reason);
      page.mainResult->setAccessibleDescription(reason);
    }
    const std::optional<int> row = fieldOfRefusal(stelle);
    if (!row) {
      continue;
    }
    const std::string_view name = layoutRow(*row).name;
    for (EntryField* field : page.entries) {
      if (field->objectName() == QLatin1String(name.data(), qsizetype(name.size()))) {
        field->setRefusal(reason);
      }
    }
  }
}

void TForm1::clearErrorMarks(CalculatorPage& page) {
  for (EntryField* field : page.entries) {
    field->setRefusal(QString());
  }
  page.mainResult->setToolTip(QString());
  page.mainResult->setAccessibleDescription(QString());
}

// The page's average and whole mark, each by its field's name ("Durchschnitt 3,375"), joined by
// `separator`; after an error, the reason.
QString TForm1::resultsText(const CalculatorPage& page, const QString& separator) const {
  if (!page.mainResult->accessibleDescription().isEmpty()) {
    return page.mainResult->accessibleDescription();
  }
  QStringList parts;
  for (const DisplayField* field : page.summary) {
    if (!field->shownText().isEmpty()) {
      parts << field->accessibleName() + QLatin1Char(' ') + field->shownText();
    }
  }
  return parts.join(separator);
}

// --- focus

bool TForm1::focusNextPrevChild(bool next) {
  QWidget* from = focusWidget();
  if (QWidget* to = nextTabStop(this, from, next)) {
    to->setFocus(next ? Qt::TabFocusReason : Qt::BacktabFocusReason);
  }
  return true;  // a page without a tab stop keeps the Tab key to itself
}

// When the page that is left held the focus (always so for Ctrl+Tab, and for a click on a tab,
// since the tab bar takes no focus), the focus goes to the first tab stop of the new page. The
// Info page has none: it keeps the focus on itself, so that Ctrl+Tab works from there too.
void TForm1::pageChanged() {
  QWidget* focused = focusWidget();
  if (focused != nullptr && !PageControl->isAncestorOf(focused)) {
    return;
  }
  QWidget* page = PageControl->currentWidget();
  const QList<QWidget*> stops = tabStops(page);
  if (!stops.isEmpty()) {
    stops.front()->setFocus(Qt::TabFocusReason);
  } else {
    page->setFocus(Qt::OtherFocusReason);
  }
}

void TForm1::changeEvent(QEvent* event) {
  if (event->type() == QEvent::ActivationChange && isActiveWindow() && !activatedOnce_) {
    activatedOnce_ = true;
    const QList<QWidget*> stops = tabStops(this);
    if (!stops.isEmpty()) {
      stops.front()->setFocus(Qt::ActiveWindowFocusReason);
    }
  }
  QWidget::changeEvent(event);
}
