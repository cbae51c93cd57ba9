#pragma once
// Conversions between the page's Qt texts and the core's UTF-8 texts, and the error display.

#include <QLineEdit>
#include <QLocale>
#include <QString>

#include <optional>
#include <string>
#include <string_view>

#include "window/Controls.h"

namespace ferolim {

// What the error display writes into a page's main result field (after turning it red).
inline constexpr std::string_view FehlerText = "  Error";

// The decimal separator of the user's locale, for every calculation.
inline std::string DecimalSeparator() {
  return QLocale::system().decimalPoint().toUtf8().toStdString();
}

inline std::string TextOf(const QLineEdit* field) {
  return field->text().toUtf8().toStdString();
}

inline void WriteIfGiven(QLineEdit* field, const std::optional<std::string>& text) {
  if (text) {
    field->setText(QString::fromStdString(*text));
  }
}

// The error display in a page's main result field: red first, then the error text. The other
// result fields keep what they show.
inline void FehlerAnzeige(DisplayField* field) {
  field->SetColor(Qt::red);
  field->setText(QString::fromUtf8(FehlerText.data(), FehlerText.size()));
}

}  // namespace ferolim
