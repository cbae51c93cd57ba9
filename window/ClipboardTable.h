// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What the clipboard holds for a paste on the page "Klasse", read with Qt's own HTML reader: the
// text, the cells of the HTML table a spreadsheet puts beside it, and the link that names the
// copied range. The page model compares them (page/pasted_class.h); nothing is decided here.

#include <QString>

#include <string>

#include "page/pasted_class.h"

class QMimeData;

namespace ferolim {

ClipboardTable clipboardTableOf(const QMimeData& data);

// The cells of the first table of an HTML text; empty where it holds none.
CellGrid cellGridOfHtml(const QString& html);

// The results for the clipboard: the text beside the HTML table, for the spreadsheet to choose.
QMimeData* mimeDataOf(const std::string& text, const std::string& html);

}  // namespace ferolim
