#pragma once
// Conversions between the page's Qt texts and the core's UTF-8 texts, and the error display.

#include <QLineEdit>
#include <QLocale>
#include <QString>

#include <optional>
#include <string>

#include "window/toolkit/DisplayField.h"

namespace ferolim {

// What the error display writes into a page's main result field (after turning it red).
inline const QString FehlerText = QStringLiteral("  Error");

// The decimal separator of the user's locale, for every calculation.
inline std::string decimalSeparator() {
  return QLocale::system().decimalPoint().toUtf8().toStdString();
}

inline std::string textOf(const QLineEdit* field) {
  return field->text().toUtf8().toStdString();
}

inline void writeIfGiven(QLineEdit* field, const std::optional<std::string>& text) {
  if (text) {
    field->setText(QString::fromStdString(*text));
  }
}

// The error display in a page's main result field: red first, then the error text. The other
// result fields keep what they show.
inline void FehlerAnzeige(DisplayField* field) {
  field->setBackground(Qt::red);
  field->setText(FehlerText);
}

}  // namespace ferolim
