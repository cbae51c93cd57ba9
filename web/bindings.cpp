// SPDX-License-Identifier: GPL-3.0-or-later
// The browser view's WebAssembly module: the page model behind one call (web/wire.h), as a plain
// C interface, so that the loader needs no glue beyond emscripten's own. web/interface.js (run
// inside the loader) turns it into the objects web/src/contract.ts describes.
//
//   ferolim_create(separator, length, provisional)
//                                       one window's state; its decimal separator is the locale's
//                                       (or, provisional, one to be told again: web/wire.h)
//   ferolim_destroy(form)
//   ferolim_call(form, request, length) one event (web/wire.h) and its answer
//
// The caller keeps and frees what it passed. Every answer is a block the caller owns and frees
// with free(): its length in bytes and whether it is a fault (1) or the answer (0), each a 32-bit
// number, then the UTF-8 bytes (not terminated): the answer's JSON, or the fault's reason.

#include <emscripten/emscripten.h>

#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <span>
#include <string>

#include "web/wire.h"

namespace {

// Null only when the memory is exhausted, which the caller reports as a failure.
char* block(const ferolim::Answer& answer) {
  const bool fault = !answer.fault.empty();
  const std::string& text = fault ? answer.fault : answer.json;
  const std::uint32_t head[2] = {static_cast<std::uint32_t>(text.size()), fault ? 1U : 0U};
  char* out = static_cast<char*>(std::malloc(sizeof head + text.size()));
  if (out != nullptr) {
    std::memcpy(out, head, sizeof head);
    std::memcpy(out + sizeof head, text.data(), text.size());
  }
  return out;
}

}  // namespace

extern "C" {

EMSCRIPTEN_KEEPALIVE ferolim::FormView* ferolim_create(const char* separator, std::size_t length,
                                                       int provisional) {
  return ferolim::createFormView(length == 0 ? std::string() : std::string(separator, length),
                                 provisional != 0);
}

EMSCRIPTEN_KEEPALIVE void ferolim_destroy(ferolim::FormView* form) {
  ferolim::destroyFormView(form);
}

EMSCRIPTEN_KEEPALIVE char* ferolim_call(ferolim::FormView* form, const unsigned char* request,
                                        std::size_t length) {
  return block(ferolim::answerRequest(
      *form, length == 0 ? std::span<const unsigned char>() : std::span(request, length)));
}

}  // extern "C"
