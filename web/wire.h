// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The browser module's one call: an event by name with its arguments in, one JSON answer out,
// both described by the table of events in web/wire.cpp. A new operation is one entry there;
// web/src/contract.ts, which the view is type-checked against, is written from that table and
// its records (scripts/web.sh writes it, a test compares it).
//
// A request is one block of parts, each a tag byte, its length in bytes (32 bits, little
// endian) and its bytes: the event's name first, then its arguments in the table's order.
//   't'  a text, UTF-8 (any byte, NUL included)
//   'i'  an index: a 32-bit integer
//   'l'  a list of indices: 32-bit integers
// The answer is JSON of the event's answer type, or a fault: a request the table does not
// describe, or a control name the layout does not have (a fault of the view, never of the user).

#include <cstddef>
#include <span>
#include <string>

namespace ferolim {

class FormView;

struct Answer {
  std::string json;   // the answer, when there is no fault
  std::string fault;  // why the request was refused; "" when it was answered
};

// One window's state, as the module hands it out; `decimalSeparator` is the locale's (UTF-8),
// or while `provisional` one under which the window starts the same, until the event
// "separator" tells the locale's.
FormView* createFormView(std::string decimalSeparator, bool provisional);
void destroyFormView(FormView* form);

Answer answerRequest(FormView& form, std::span<const unsigned char> request);

#ifdef FEROLIM_WIRE_NOTES
// web/src/contract.ts: every record, word list and event as TypeScript.
std::string contractText();
#endif

}  // namespace ferolim
