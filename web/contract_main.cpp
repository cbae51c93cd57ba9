// SPDX-License-Identifier: GPL-3.0-or-later
// Writes web/src/contract.ts, the browser module's wire as TypeScript, on its standard output.

#include <cstdio>

#include "web/wire.h"

int main() {
  const std::string text = ferolim::contractText();
  std::fwrite(text.data(), 1, text.size(), stdout);
  return 0;
}
