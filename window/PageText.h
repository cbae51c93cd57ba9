#pragma once
// Conversions between the page's Qt texts and the core's UTF-8 texts.

#include <QLineEdit>
#include <QLocale>
#include <QString>

#include <optional>
#include <string>

namespace ferolim {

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

}  // namespace ferolim
