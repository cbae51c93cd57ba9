// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace ferolim {

// A JSON text written piece by piece: keys and strings escaped, UTF-8 passed as it is. Commas go
// between the members of an object and the elements of an array by themselves.
class Json {
 public:
  void string(std::string_view text) {
    separate();
    out_ += '"';
    for (const char c : text) {
      switch (c) {
        case '"':
          out_ += "\\\"";
          break;
        case '\\':
          out_ += "\\\\";
          break;
        case '\n':
          out_ += "\\n";
          break;
        default:
          if (static_cast<unsigned char>(c) < 0x20) {
            constexpr std::string_view kHex = "0123456789abcdef";
            out_ += "\\u00";
            out_ += kHex[static_cast<unsigned char>(c) >> 4];
            out_ += kHex[static_cast<unsigned char>(c) & 0xF];
          } else {
            out_ += c;
          }
      }
    }
    out_ += '"';
    needsComma_ = true;
  }
  void number(int value) {
    // The digits by hand: the standard library's integer texts bring printf into the module.
    char digits[12];
    char* at = digits + sizeof digits;
    unsigned magnitude =
        value < 0 ? 0U - static_cast<unsigned>(value) : static_cast<unsigned>(value);
    do {
      *--at = static_cast<char>('0' + magnitude % 10);
      magnitude /= 10;
    } while (magnitude != 0);
    if (value < 0) {
      *--at = '-';
    }
    literal(std::string_view(at, static_cast<std::size_t>(digits + sizeof digits - at)));
  }
  void boolean(bool value) { literal(value ? "true" : "false"); }
  void null() { literal("null"); }
  // A member of an object: its value follows.
  void key(std::string_view name) {
    string(name);
    out_ += ':';
    needsComma_ = false;
  }
  void open(char bracket) {
    separate();
    out_ += bracket;
    needsComma_ = false;
  }
  void close(char bracket) {
    out_ += bracket;
    needsComma_ = true;
  }
  std::string take() { return std::move(out_); }

 private:
  void literal(std::string_view text) {
    separate();
    out_ += text;
    needsComma_ = true;
  }
  void separate() {
    if (needsComma_) {
      out_ += ',';
    }
  }
  std::string out_;
  bool needsComma_ = false;
};

}  // namespace ferolim
