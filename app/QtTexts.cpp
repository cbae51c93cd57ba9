// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/QtTexts.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QString>
#include <QTranslator>

namespace ferolim {

bool loadGermanQtTexts(QCoreApplication& application) {
  auto* translator = new QTranslator(&application);
  // Qt's own place (Debian: qt6-translations-l10n), then a translations folder beside the
  // program, where windeployqt puts them.
  const QString places[] = {
      QLibraryInfo::path(QLibraryInfo::TranslationsPath),
      QCoreApplication::applicationDirPath() + QStringLiteral("/translations")};
  for (const QString& place : places) {
    if (translator->load(QLocale(QLocale::German, QLocale::Germany), QStringLiteral("qtbase"),
                         QStringLiteral("_"), place)) {
      return QCoreApplication::installTranslator(translator);
    }
  }
  delete translator;
  return false;
}

}  // namespace ferolim
