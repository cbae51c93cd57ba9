// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace ferolim {

// Readers for the text of one entry field. Texts are UTF-8. A reader gives the value of a text
// it accepts and nothing for any other; it never throws. An empty mark field holds no mark and
// is no error: the callers tell it apart before they read.

// "1" to "6" give 1 to 6; nothing for any other text, the empty one included.
std::optional<std::int32_t> NoteAusText(std::string_view text);

// "00" to "15" give 0 to 15; nothing for any other text, the empty one included.
std::optional<std::int32_t> PunkteAusText(std::string_view text);

// A typed weight percentage as a fraction ("30" gives the double 0.3). `decimalSeparator` is the
// one character (UTF-8) of the user's locale. Nothing for a text that is not an accepted number,
// the empty text included.
std::optional<double> WichtungAusText(std::string_view text, std::string_view decimalSeparator);

}  // namespace ferolim
