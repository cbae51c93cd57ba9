// Fuzz target for the grade and points readers: each accepts exactly its token list, leaves the
// value alone on anything else, and only ever sets the error flag.
//
// Input layout: byte 0 holds the flag's start value (bit 0); the rest is the field's text.

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "core/tokens.h"
#include "reference.h"

namespace {

template <typename Reader, typename Reference>
void checkReader(const char* name, Reader reader, Reference reference, std::string_view text,
                 bool fehlerBefore) {
  constexpr std::int32_t kUntouched = -123456;
  std::int32_t value = kUntouched;
  bool fehler = fehlerBefore;
  reader(text, value, fehler);
  const std::string detail = std::string(name) + " on text \"" + std::string(text) + "\"";
  const auto expected = reference(text);
  if (text.empty()) {
    FEROLIM_CHECK(value == kUntouched && fehler == fehlerBefore, detail);
  } else if (expected) {
    FEROLIM_CHECK(value == *expected && fehler == fehlerBefore, detail);
  } else {
    FEROLIM_CHECK(value == kUntouched && fehler, detail);
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size == 0)
    return 0;
  const bool fehlerBefore = data[0] & 1;
  const std::string_view text(reinterpret_cast<const char*>(data + 1), size - 1);
  checkReader("NoteAusText", ferolim::NoteAusText, ferolim::fuzz::referenceGrade, text,
              fehlerBefore);
  checkReader("PunkteAusText", ferolim::PunkteAusText, ferolim::fuzz::referencePoints, text,
              fehlerBefore);
  return 0;
}
