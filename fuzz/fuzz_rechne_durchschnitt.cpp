// Fuzz target for the two plain averages. The error flag must be set exactly when a non-empty
// text is not a mark of the page's scale or no text holds a mark; on error the result is the
// error text, otherwise two blanks and the average text (precision 4 for grades, 5 for points).

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>

#include <fuzzer/FuzzedDataProvider.h>

#include "calculations.h"
#include "reference.h"
#include "result_texts.h"
#include "text_source.h"

namespace {

using ferolim::fuzz::MarkKind;

std::string describe(const char* name, const std::array<std::string, 40>& texts,
                     std::string_view separator) {
  std::string text = std::string(name) + " with separator \"" + std::string(separator) + "\":";
  return text + ferolim::fuzz::describeFilled(texts, "");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  FuzzedDataProvider input(data, size);
  const std::string_view separator = ferolim::fuzz::kSeparators[input.ConsumeIntegralInRange(0, 2)];
  const bool noisy = input.ConsumeBool();
  const MarkKind kind = input.ConsumeBool() ? MarkKind::Points : MarkKind::Grade;
  std::array<std::string, 40> texts;
  for (auto& text : texts)
    text = ferolim::fuzz::consumeFieldText(input, kind, noisy);

  const bool points = kind == MarkKind::Points;
  const ferolim::DurchschnittErgebnis out = points ? ferolim::Rechne_Punkte_D(texts, separator)
                                                   : ferolim::Rechne_Noten_D(texts, separator);
  const std::string detail =
      describe(points ? "Rechne_Punkte_D" : "Rechne_Noten_D", texts, separator);

  const ferolim::fuzz::MarkSum marks =
      points ? ferolim::fuzz::sumMarks(texts, ferolim::fuzz::referencePoints)
             : ferolim::fuzz::sumMarks(texts, ferolim::fuzz::referenceGrade);
  const bool error = marks.invalid || marks.count == 0;

  FEROLIM_CHECK(out.fehler == error, detail + (error ? ": error missed" : ": false error"));
  if (error) {
    FEROLIM_CHECK(out.text == ferolim::FehlerText, detail + ": error text");
    return 0;
  }
  const double average = static_cast<double>(marks.total) / marks.count;
  FEROLIM_CHECK(out.text == "  " + ferolim::DurchschnittText(average, points ? 5 : 4, separator),
                detail + ": average text \"" + out.text + "\"");
  return 0;
}
