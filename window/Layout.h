#pragma once

#include <vector>

class QWidget;

namespace ferolim {

// Builds the window's fixed layout into `form`: the page control, the five pages and a control
// for every row of the layout table (page/layout.h), each with its objectName (the row's name),
// place, font, caption, Tab position and length limit. What changes while the program runs
// (texts, visibility, tab stops, choices) is the page model's to say. Returns the controls by
// row.
std::vector<QWidget*> buildLayout(QWidget* form);

// Captions are never clipped: a label or radio button whose caption needs a little more room
// than the scaled design size (fonts differ slightly between platforms, and some captions
// change) grows to the right and downwards, so that neither the last letter nor a descender
// ("g") is cut off. It never shrinks below the design size.
void growToCaption(QWidget* control);

}  // namespace ferolim
