// SPDX-License-Identifier: GPL-3.0-or-later
#include "window/ClipboardTable.h"

#include <QMimeData>
#include <QRegularExpression>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextFrame>
#include <QTextTable>

namespace ferolim {

namespace {

std::string utf8(const QString& text) {
  const QByteArray bytes = text.toUtf8();
  return std::string(bytes.constData(), std::size_t(bytes.size()));
}

// The link flavour under the names LibreOffice gives it on X11 and Qt gives Windows' "Link"
// format.
const QString kLinkFormats[] = {
    QStringLiteral("application/x-openoffice-link;windows_formatname=\"Link\""),
    QStringLiteral("application/x-qt-windows-mime;value=\"Link\""),
};

// A cell's number and locale, which Qt's reader does not keep: the attributes of each cell's
// opening tag in the order the cells come (LibreOffice's sdval and sdnum, Excel's x:num).
struct CellAttributes {
  QString value;
  int language = 0;
  bool number = false;  // x:num without a value: the shown text is the number
};

std::vector<CellAttributes> cellAttributesOf(const QString& html) {
  static const QRegularExpression tag(QStringLiteral("<t[dh](\\s[^>]*)?>"),
                                      QRegularExpression::CaseInsensitiveOption);
  static const QRegularExpression sdval(QStringLiteral("\\bsdval\\s*=\\s*\"([^\"]*)\""),
                                        QRegularExpression::CaseInsensitiveOption);
  static const QRegularExpression sdnum(QStringLiteral("\\bsdnum\\s*=\\s*\"(\\d+)"),
                                        QRegularExpression::CaseInsensitiveOption);
  static const QRegularExpression xnum(QStringLiteral("\\bx:num(\\s*=\\s*\"([^\"]*)\")?"),
                                       QRegularExpression::CaseInsensitiveOption);
  std::vector<CellAttributes> cells;
  for (auto match = tag.globalMatch(html); match.hasNext();) {
    const QString attributes = match.next().captured(1);
    CellAttributes cell;
    if (const auto value = sdval.match(attributes); value.hasMatch()) {
      cell.value = value.captured(1);
    }
    if (const auto language = sdnum.match(attributes); language.hasMatch()) {
      cell.language = language.captured(1).toInt();
    }
    if (const auto excel = xnum.match(attributes); excel.hasMatch()) {
      cell.value = excel.captured(2);
      cell.number = excel.captured(2).isEmpty();
    }
    cells.push_back(cell);
  }
  return cells;
}

QTextTable* firstTable(QTextFrame* frame) {
  for (QTextFrame* child : frame->childFrames()) {
    if (auto* table = qobject_cast<QTextTable*>(child)) {
      return table;
    }
    if (QTextTable* inner = firstTable(child)) {
      return inner;
    }
  }
  return nullptr;
}

}  // namespace

CellGrid cellGridOfHtml(const QString& html) {
  QTextDocument document;
  document.setHtml(html);
  QTextTable* table = firstTable(document.rootFrame());
  if (table == nullptr) {
    return {};
  }
  const std::vector<CellAttributes> attributes = cellAttributesOf(html);
  CellGrid grid(std::size_t(table->rows()));
  std::size_t cells = 0;
  for (int row = 0; row < table->rows(); ++row) {
    for (int column = 0; column < table->columns(); ++column) {
      const QTextTableCell cell = table->cellAt(row, column);
      if (cell.row() != row || cell.column() != column) {
        continue;  // covered by a merged cell
      }
      QTextCursor cursor = cell.firstCursorPosition();
      cursor.setPosition(cell.lastCursorPosition().position(), QTextCursor::KeepAnchor);
      QString text = cursor.selectedText();
      // Qt marks a line break and a paragraph's end with characters of their own.
      text.replace(QChar::LineSeparator, QLatin1Char('\n'));
      text.replace(QChar::ParagraphSeparator, QLatin1Char('\n'));
      GridCell gridCell;
      gridCell.text = utf8(text);
      gridCell.columnSpan = cell.columnSpan();
      gridCell.rowSpan = cell.rowSpan();
      grid[std::size_t(row)].push_back(std::move(gridCell));
      ++cells;
    }
  }
  // The attributes belong to the cells only where every cell had its tag.
  if (attributes.size() == cells) {
    std::size_t at = 0;
    for (auto& row : grid) {
      for (GridCell& cell : row) {
        const CellAttributes& found = attributes[at++];
        cell.value = found.number ? cell.text : utf8(found.value);
        cell.language = found.language;
      }
    }
  }
  return grid;
}

ClipboardTable clipboardTableOf(const QMimeData& data) {
  ClipboardTable clipboard;
  clipboard.text = utf8(data.text());
  if (data.hasHtml()) {
    clipboard.grid = cellGridOfHtml(data.html());
  }
  for (const QString& format : kLinkFormats) {
    if (data.hasFormat(format)) {
      const QByteArray link = data.data(format);
      clipboard.link = std::string(link.constData(), std::size_t(link.size()));
      break;
    }
  }
  return clipboard;
}

QMimeData* mimeDataOf(const std::string& text, const std::string& html) {
  auto* data = new QMimeData;
  data->setText(QString::fromUtf8(text.data(), qsizetype(text.size())));
  if (!html.empty()) {
    data->setHtml(QString::fromUtf8(html.data(), qsizetype(html.size())));
  }
  return data;
}

}  // namespace ferolim
