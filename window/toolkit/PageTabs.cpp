// SPDX-License-Identifier: GPL-3.0-or-later
#include "window/toolkit/PageTabs.h"

#include <QProxyStyle>
#include <QTabBar>

namespace ferolim {

namespace {

// The application's style (taken when first used), with the tab margins of the captions' font.
// The style lays out a tab's caption with the same margin it sizes the tab by, so the caption
// stays centred and whole.
class CaptionMarginStyle : public QProxyStyle {
 public:
  int pixelMetric(PixelMetric metric, const QStyleOption* option,
                  const QWidget* widget) const override {
    if (metric == PM_TabBarTabHSpace && widget != nullptr) {
      return 2 * widget->fontMetrics().averageCharWidth();
    }
    return QProxyStyle::pixelMetric(metric, option, widget);
  }
};

}  // namespace

PageTabs::PageTabs(QWidget* parent) : QTabWidget(parent) {
  auto* style = new CaptionMarginStyle;
  style->setParent(tabBar());
  tabBar()->setStyle(style);
  tabBar()->setElideMode(Qt::ElideNone);
}

}  // namespace ferolim
