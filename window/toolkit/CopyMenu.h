// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

#include <functional>

class QContextMenuEvent;
class QWidget;

namespace ferolim {

// A result field's menu: "Kopieren" copies the text it shows, and, where the field belongs to a
// Rechenweg (`rechenweg` is set), "Rechenweg kopieren" copies that; each entry is disabled while
// its text is empty.
void showCopyMenu(QWidget* field, QContextMenuEvent* event, const QString& shown,
                  const std::function<QString()>& rechenweg);

}  // namespace ferolim
