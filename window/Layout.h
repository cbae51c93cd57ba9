#pragma once

#include <QHash>
#include <QString>

class QWidget;

namespace ferolim {

// Every control of the layout by its name ("Form1" is the window itself).
using LayoutControls = QHash<QString, QWidget*>;

// Builds the window's fixed layout into `form`: the page control, the five pages and every
// control on them, each with its objectName, place, font, caption, Tab position and length
// limit. Returns the controls by name, so that the page code finds them without a search.
LayoutControls buildLayout(QWidget* form);

// Captions are never clipped: a label or radio button whose caption needs a little more room
// than the scaled design size (fonts differ slightly between platforms, and some captions
// change) grows to the right and downwards, so that neither the last letter nor a descender
// ("g") is cut off. It never shrinks below the design size.
void growToCaption(QWidget* control);

}  // namespace ferolim
