#include "window/toolkit/LinesField.h"

#include <QClipboard>
#include <QContextMenuEvent>
#include <QGuiApplication>
#include <QMenu>
#include <QPalette>

#include <utility>

namespace ferolim {

LinesField::LinesField(QWidget* parent) : InfoMemo(parent) {
  setContextMenuPolicy(Qt::DefaultContextMenu);
  setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
  document()->setDocumentMargin(1);
  setBackground(Qt::white);
}

void LinesField::setText(const QString& text) {
  if (toPlainText() != text) {
    setPlainText(text);  // shown from its first line
  }
}

void LinesField::setBackground(const QColor& colour) {
  QPalette p = palette();
  p.setColor(QPalette::Base, colour);
  setPalette(p);
}

QColor LinesField::background() const {
  return palette().color(QPalette::Base);
}

void LinesField::setRechenwegSource(std::function<QString()> source) {
  rechenweg_ = std::move(source);
}

void LinesField::contextMenuEvent(QContextMenuEvent* event) {
  QMenu menu(this);
  const QString shown = text();
  QAction* copy = menu.addAction(QStringLiteral("Kopieren"));
  copy->setEnabled(!shown.isEmpty());
  connect(copy, &QAction::triggered, this,
          [shown] { QGuiApplication::clipboard()->setText(shown); });
  if (rechenweg_) {
    const QString rechenweg = rechenweg_();
    QAction* copyRechenweg = menu.addAction(QStringLiteral("Rechenweg kopieren"));
    copyRechenweg->setEnabled(!rechenweg.isEmpty());
    connect(copyRechenweg, &QAction::triggered, this,
            [rechenweg] { QGuiApplication::clipboard()->setText(rechenweg); });
  }
  menu.exec(event->globalPos());
}

}  // namespace ferolim
