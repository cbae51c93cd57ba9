#pragma once
// The one main window the window benchmarks work on: shown and active on Qt's offscreen
// platform, as a user would have it, so that focus moves behave as they do on screen.

#include <QLineEdit>
#include <QString>

#include <array>
#include <vector>

#include "window/TForm1.h"

namespace ferolim::bench {

TForm1& ActiveForm();

// Deletes the window while the application object still exists.
void CloseForm();

// Brings the page to the front; the focus moves only on the page in front.
void ShowPage(TForm1& form, QWidget* page);

// Writes the text into every field, as typing would, and empties them again.
void Fill(const std::vector<QLineEdit*>& fields, const QString& text);
void Empty(const std::vector<QLineEdit*>& fields);

template <typename Field, size_t N>
std::vector<QLineEdit*> Fields(const std::array<Field*, N>& family) {
  return {family.begin(), family.end()};
}

}  // namespace ferolim::bench
