// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// How the browser module's answers are described: each record is one list of fields, a key and
// how to read its value from the record's source. The JSON writer walks that list, and so does the
// writer of web/src/contract.ts (web/contract_main.cpp), which takes each field's TypeScript type
// from the C++ type its reader returns. A key the view reads is therefore either in the list, and
// written, or the view's type check fails.

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "web/json.h"

// A field's or an event's description for the contract's reader, kept out of the module itself.
// A type's TypeScript name likewise: the module itself never asks for it.
#ifdef FEROLIM_WIRE_NOTES
#define FEROLIM_NOTE(text) text
#define FEROLIM_TYPE_OF(T) &::ferolim::Wire<T>::type
#else
#define FEROLIM_NOTE(text) ""
#define FEROLIM_TYPE_OF(T) nullptr
#endif

namespace ferolim {

template <typename T>
struct Wire;  // how a value of T is written (write) and what TypeScript type it is (type)

// A value by name: written as a JSON object, typed Record<string, T>.
template <typename T>
struct Keyed {
  std::vector<std::pair<std::string, T>> entries;
};

template <typename Source>
struct Field {
  std::string_view key;
  std::string (*type)();
  void (*write)(Json&, const Source&);
  std::string_view note;
};

// A field whose value `Read` (a lambda without captures) gives from the source.
template <typename Source, typename Read>
constexpr Field<Source> field(std::string_view key, Read, std::string_view note) {
  using Value = std::remove_cvref_t<std::invoke_result_t<Read, const Source&>>;
  return {key, FEROLIM_TYPE_OF(Value),
          [](Json& json, const Source& source) { Wire<Value>::write(json, Read{}(source)); }, note};
}

// The description of a record type: RecordOf<T>::name, ::note and ::fields (an array of
// Field<T>), given beside the type.
template <typename T>
struct RecordOf;

template <typename T>
concept Described = requires {
  RecordOf<T>::fields;
};

// The words of an enumeration: EnumOf<E>::name, ::note and ::words (pairs of value and word).
template <typename E>
struct EnumOf;

template <typename E>
concept Worded = requires {
  EnumOf<E>::words;
};

template <>
struct Wire<std::string> {
  static std::string type() { return "string"; }
  static void write(Json& json, std::string_view value) { json.string(value); }
};
template <>
struct Wire<std::string_view> : Wire<std::string> {};
template <>
struct Wire<bool> {
  static std::string type() { return "boolean"; }
  static void write(Json& json, bool value) { json.boolean(value); }
};
template <>
struct Wire<int> {
  static std::string type() { return "number"; }
  static void write(Json& json, int value) { json.number(value); }
};
template <typename T>
struct Wire<std::optional<T>> {
  static std::string type() { return Wire<T>::type() + " | null"; }
  static void write(Json& json, const std::optional<T>& value) {
    if (value) {
      Wire<T>::write(json, *value);
    } else {
      json.null();
    }
  }
};
template <typename T>
struct Wire<std::vector<T>> {
  static std::string type() {
    const std::string element = Wire<T>::type();
    return element.find(' ') == std::string::npos ? element + "[]" : "(" + element + ")[]";
  }
  static void write(Json& json, const std::vector<T>& values) {
    json.open('[');
    for (const T& value : values) {
      Wire<T>::write(json, value);
    }
    json.close(']');
  }
};
template <typename T>
struct Wire<Keyed<T>> {
  static std::string type() { return "Record<string, " + Wire<T>::type() + ">"; }
  static void write(Json& json, const Keyed<T>& values) {
    json.open('{');
    for (const auto& [key, value] : values.entries) {
      json.key(key);
      Wire<T>::write(json, value);
    }
    json.close('}');
  }
};
template <Described T>
struct Wire<T> {
  static std::string type() { return std::string(RecordOf<T>::name); }
  // Once per record type in the module, not inlined into every event that answers with it.
  [[gnu::noinline]] static void write(Json& json, const T& value) {
    json.open('{');
    for (const Field<T>& field : RecordOf<T>::fields) {
      json.key(field.key);
      field.write(json, value);
    }
    json.close('}');
  }
};
template <Worded E>
struct Wire<E> {
  static std::string type() { return std::string(EnumOf<E>::name); }
  static void write(Json& json, E value) {
    for (const auto& [word, text] : EnumOf<E>::words) {
      if (word == value) {
        json.string(text);
        return;
      }
    }
    json.null();
  }
};

}  // namespace ferolim
