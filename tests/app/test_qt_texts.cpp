// SPDX-License-Identifier: GPL-3.0-or-later
// Qt's own texts are German whatever the desktop's language: the test runs with an English
// locale and looks at texts that only Qt's translation makes German.

#include <QAction>
#include <QApplication>
#include <QKeySequence>
#include <QLineEdit>
#include <QMenu>
#include <QStringList>
#include <QTest>
#include <memory>

#include "app/QtTexts.h"

class QtTextsTest : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase() {
    QVERIFY2(QLocale().language() == QLocale::English, "the test needs an English locale");
    QVERIFY2(ferolim::loadGermanQtTexts(*QCoreApplication::instance()),
             "qtbase_de.qm not found (Debian: qt6-translations-l10n)");
  }

  // The context menu of an entry field, as a right click opens it.
  void entryFieldContextMenu() {
    QLineEdit field(QStringLiteral("3"));
    const std::unique_ptr<QMenu> menu(field.createStandardContextMenu());
    QStringList texts;
    for (const QAction* action : menu->actions()) {
      if (!action->isSeparator()) {
        texts << action->text().remove(QLatin1Char('&')).section(QLatin1Char('\t'), 0, 0);
      }
    }
    for (const char* german : {"Rückgängig", "Ausschneiden", "Kopieren", "Einfügen", "Löschen"}) {
      QVERIFY2(texts.contains(QString::fromUtf8(german)),
               qPrintable(QStringLiteral("%1 not in %2").arg(german, texts.join(", "))));
    }
  }

  // Key names, as the menu shows them beside its entries.
  void keyNames() {
    QCOMPARE(QKeySequence(Qt::CTRL | Qt::Key_C).toString(QKeySequence::NativeText),
             QStringLiteral("Strg+C"));
  }
};

QTEST_MAIN(QtTextsTest)
#include "test_qt_texts.moc"
