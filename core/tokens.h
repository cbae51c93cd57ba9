#pragma once

#include <cstdint>
#include <string_view>

namespace ferolim {

// Readers for the text of one entry field. Texts are UTF-8. A reader reports a text it cannot
// accept only by setting `Fehler`; it never clears the flag and never throws.

// "1" to "6" give 1 to 6; the empty text changes nothing; anything else sets `Fehler` and
// leaves `value` as it was.
void NoteAusText(std::string_view text, std::int32_t& value, bool& Fehler);

// "00" to "15" give 0 to 15; the empty text changes nothing; anything else sets `Fehler` and
// leaves `value` as it was.
void PunkteAusText(std::string_view text, std::int32_t& value, bool& Fehler);

// A typed weight percentage as a fraction ("30" gives the double 0.3). `decimalSeparator` is the
// one character (UTF-8) of the user's locale. A text that is not an accepted number, the empty
// text included, sets `Fehler` and gives +0.0.
void WichtungAusText(std::string_view text, double& weight, bool& Fehler,
                     std::string_view decimalSeparator);

}  // namespace ferolim
