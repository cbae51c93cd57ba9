#include "window/TForm1.h"

#include <QEvent>
#include <QGuiApplication>
#include <QScreen>
#include <QStyle>

#include "window/TabOrder.h"

using namespace ferolim;

TForm1* Form1 = nullptr;

bool Rechenbereit_Noten_W = false;
bool Rechenbereit_Punkte_W = false;
bool Rechenbereit_Noten_D = false;
bool Rechenbereit_Punkte_D = false;

TForm1::TForm1(QWidget* parent) : QWidget(parent) {
  BuildWindow();
  ConnectHandlers();
  ConnectFocusAdvance();
  FormCreate();
  if (QScreen* screen = QGuiApplication::primaryScreen()) {
    setGeometry(
        QStyle::alignedRect(Qt::LeftToRight, Qt::AlignCenter, size(), screen->availableGeometry()));
  }
}

TForm1::~TForm1() = default;

void TForm1::FormCreate() {
  Rechenbereit_Noten_W = true;
  Rechenbereit_Punkte_W = true;
  Rechenbereit_Noten_D = true;
  Rechenbereit_Punkte_D = true;
  SetTabStop(KA_Radio1[1], false);
  SetTabStop(KA_W30_Radio1, false);
  KA_Edit1[1]->setVisible(false);
  KA_Edit1[2]->setVisible(false);
  KA_Edit1[3]->setVisible(false);
  SetTabStop(KL1_W40_Radio2, false);
}

void TForm1::ConnectHandlers() {
  KA_Radio1[0]->SetOnClick([this] { KA0_Radio1Click(); });
  KA_Radio1[1]->SetOnClick([this] { KA1_Radio1Click(); });
  KA_Radio1[2]->SetOnClick([this] { KA2_Radio1Click(); });
  KA_Radio1[3]->SetOnClick([this] { KA3_Radio1Click(); });
  KA_Radio1[4]->SetOnClick([this] { KA4_Radio1Click(); });
  KA_W20_Radio1->SetOnClick([this] { KA_W20_Radio1Click(); });
  KA_W25_Radio1->SetOnClick([this] { KA_W25_Radio1Click(); });
  KA_W30_Radio1->SetOnClick([this] { KA_W30_Radio1Click(); });
  KA_W35_Radio1->SetOnClick([this] { KA_W35_Radio1Click(); });
  KA_W40_Radio1->SetOnClick([this] { KA_W40_Radio1Click(); });
  KA_andereW_Radio1->SetOnClick([this] { KA_andereW_Radio1Click(); });
  KL1_W40_Radio2->SetOnClick([this] { KL1_W40_Radio2Click(); });
  KL1_W50_Radio2->SetOnClick([this] { KL1_W50_Radio2Click(); });
  KL1_andereW_Radio2->SetOnClick([this] { KL1_andereW_Radio2Click(); });

  connect(Rechne_Button1, &QPushButton::clicked, this, &TForm1::Rechne_Button1Click);
  connect(Rechne_Button2, &QPushButton::clicked, this, &TForm1::Rechne_Button2Click);
  connect(Rechne_Button3, &QPushButton::clicked, this, &TForm1::Rechne_Button3Click);
  connect(Rechne_Button4, &QPushButton::clicked, this, &TForm1::Rechne_Button4Click);

  connect(PageControl, &QTabWidget::currentChanged, this, &TForm1::PageChanged);
}

bool TForm1::focusNextPrevChild(bool next) {
  QWidget* from = focusWidget();
  if (QWidget* to = NextTabStop(this, from, next)) {
    to->setFocus(next ? Qt::TabFocusReason : Qt::BacktabFocusReason);
  }
  return true;  // a page without a tab stop keeps the Tab key to itself
}

// When the page that is left held the focus (always so for Ctrl+Tab, and for a click on a tab,
// since the tab bar takes no focus), the focus goes to the first tab stop of the new page. The
// Info page has none: it keeps the focus on itself, so that Ctrl+Tab works from there too.
void TForm1::PageChanged() {
  QWidget* focused = focusWidget();
  if (focused != nullptr && !PageControl->isAncestorOf(focused)) {
    return;
  }
  QWidget* page = PageControl->currentWidget();
  const QList<QWidget*> stops = TabStops(page);
  if (!stops.isEmpty()) {
    stops.front()->setFocus(Qt::TabFocusReason);
  } else {
    page->setFocus(Qt::OtherFocusReason);
  }
}

void TForm1::changeEvent(QEvent* event) {
  if (event->type() == QEvent::ActivationChange && isActiveWindow() && !activatedOnce_) {
    activatedOnce_ = true;
    const QList<QWidget*> stops = TabStops(this);
    if (!stops.isEmpty()) {
      stops.front()->setFocus(Qt::ActiveWindowFocusReason);
    }
  }
  QWidget::changeEvent(event);
}
