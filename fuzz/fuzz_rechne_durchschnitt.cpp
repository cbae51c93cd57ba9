// SPDX-License-Identifier: GPL-3.0-or-later
// Fuzz target for the two plain averages. The error flag must be set exactly when a non-empty
// text is not a mark of the page's scale or no text holds a mark; on error the result text is
// empty and the reasons name exactly the refused fields, otherwise the result is two blanks and the
// average text (precision 4 for grades, 5 for points).

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include <fuzzer/FuzzedDataProvider.h>

#include "core/calculations.h"
#include "core/result_texts.h"
#include "reference.h"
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

  FEROLIM_CHECK(out.hatFehler() == error, detail + (error ? ": error missed" : ": false error"));
  if (error) {
    FEROLIM_CHECK(out.text.empty(), detail + ": text on error");
    std::vector<int> refused;  // the running numbers of the refused fields, 0: no mark at all
    for (std::size_t i = 0; i < texts.size(); ++i) {
      const bool valid = points ? ferolim::fuzz::referencePoints(texts[i]).has_value()
                                : ferolim::fuzz::referenceGrade(texts[i]).has_value();
      if (!texts[i].empty() && !valid)
        refused.push_back(static_cast<int>(i) + 1);
    }
    if (refused.empty())
      refused.push_back(0);
    FEROLIM_CHECK(out.fehler.size() == refused.size(), detail + ": number of reasons");
    for (std::size_t i = 0; i < refused.size() && i < out.fehler.size(); ++i)
      FEROLIM_CHECK(out.fehler[i].nummer == refused[i] &&
                        (out.fehler[i].rolle == ferolim::FeldRolle::Marke) == (refused[i] != 0),
                    detail + ": reason " + std::to_string(i));
    return 0;
  }
  const double average = static_cast<double>(marks.total) / marks.count;
  FEROLIM_CHECK(out.text == "  " + ferolim::DurchschnittText(average, points ? 5 : 4, separator),
                detail + ": average text \"" + out.text + "\"");
  return 0;
}
