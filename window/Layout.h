// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <vector>

class QWidget;

namespace ferolim {

// Builds the window's fixed layout into `form`: the page control with every page's tab, and a
// control for every row of the layout table (page/layout.h) on the page in front, each with its
// objectName (the row's name), place, font, caption, Tab position and length limit. What changes
// while the program runs (texts, visibility, tab stops, choices) is the page model's to say.
// Returns the controls by row; the rows of the pages behind the front one stay nullptr until
// buildOtherPages builds them, so that the window shows sooner.
std::vector<QWidget*> buildLayout(QWidget* form);

// Builds the controls of the pages behind the front one into `controls`; returns their rows.
std::vector<int> buildOtherPages(std::vector<QWidget*>& controls);

// Fits the built controls to a window taller than designed: the page control and each page's
// frame take the extra height, a results table grows by it, and what the design puts below the
// table moves down with it. Everything else keeps its place; a window of the designed height
// or lower shows the design as it is.
void fitToHeight(const std::vector<QWidget*>& controls, int windowHeight);

// Captions are never clipped: a label or radio button whose caption needs a little more room
// than the scaled design size (fonts differ slightly between platforms, and some captions
// change) grows to the right and downwards, so that neither the last letter nor a descender
// ("g") is cut off. It never shrinks below the design size.
void growToCaption(QWidget* control);

}  // namespace ferolim
