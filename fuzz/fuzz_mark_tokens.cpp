// SPDX-License-Identifier: GPL-3.0-or-later
// Fuzz target for the grade and points readers: each accepts exactly its token list and gives
// nothing for any other text.
//
// Input layout: the whole input is the field's text.

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "core/tokens.h"
#include "reference.h"

namespace {

template <typename Reader, typename Reference>
void checkReader(const char* name, Reader reader, Reference reference, std::string_view text) {
  const std::string detail = std::string(name) + " on text \"" + std::string(text) + "\"";
  const auto value = reader(text);
  const auto expected = reference(text);
  FEROLIM_CHECK(value.has_value() == expected.has_value() && (!value || *value == *expected),
                detail);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  checkReader("NoteAusText", ferolim::NoteAusText, ferolim::fuzz::referenceGrade, text);
  checkReader("PunkteAusText", ferolim::PunkteAusText, ferolim::fuzz::referencePoints, text);
  return 0;
}
