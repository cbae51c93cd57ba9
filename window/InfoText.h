#pragma once

#include <QStringList>

namespace ferolim {

// The 29 lines of the Info page, blanks included.
QStringList infoTextLines();

}  // namespace ferolim
