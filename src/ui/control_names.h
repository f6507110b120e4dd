#pragma once

#include "script/script_document.h"
#include "ui/control_table.h"

#include <array>
#include <cstddef>
#include <span>
#include <string_view>

// Names of controls as a window's code uses them, each checked against the
// window's own control tables when the program is built: a name no row of the
// right kind carries does not compile, so a misspelt name can never reach a
// player as a window that fails to open.
struct FieldName {
  const char* text;
};
struct LabelName {
  const char* text;
};
struct ButtonName {
  const char* text;
};
// A control of any kind, for the sets of controls a window shows or hides.
struct ControlName {
  const char* text;
};

// All the control tables of one window, in the order they are built.
template <std::size_t N>
class ControlTables {
 public:
  template <typename... Tables>
  consteval explicit ControlTables(const Tables&... tables)
      : tables_{std::span<const ControlRow>(tables)...} {}

  consteval FieldName field(std::string_view name) const {
    return {find(name, ControlKind::Field)};
  }
  consteval LabelName label(std::string_view name) const {
    return {find(name, ControlKind::Label)};
  }
  consteval ButtonName button(std::string_view name) const {
    return {find(name, ControlKind::Button)};
  }
  consteval ControlName control(std::string_view name) const {
    for (const auto& table : tables_) {
      for (const ControlRow& row : table) {
        if (name == row.name) {
          return {row.name};
        }
      }
    }
    throw "no control of this name in the window's tables";
  }
  template <std::size_t M>
  consteval std::array<ControlName, M> controls(const char* const (&names)[M]) const {
    std::array<ControlName, M> found{};
    for (std::size_t i = 0; i < M; ++i) {
      found[i] = control(names[i]);
    }
    return found;
  }
  // The slot fields Text1 to Text25, slot 1 first.
  consteval std::array<FieldName, kScriptLineCount> slotFields() const {
    std::array<FieldName, kScriptLineCount> fields{};
    for (std::size_t i = 0; i < fields.size(); ++i) {
      fields[i] = {findSlotField(static_cast<int>(i) + 1)};
    }
    return fields;
  }

  constexpr std::span<const std::span<const ControlRow>> tables() const { return tables_; }

 private:
  // "Text" and the slot number, as the slot fields are named.
  static consteval bool NamesSlot(std::string_view name, int slot) {
    constexpr std::string_view kStem = "Text";
    if (!name.starts_with(kStem) || name.size() == kStem.size() || name[kStem.size()] == '0') {
      return false;
    }
    int number = 0;
    for (const char digit : name.substr(kStem.size())) {
      if (digit < '0' || digit > '9') {
        return false;
      }
      number = number * 10 + (digit - '0');
    }
    return number == slot;
  }

  consteval const char* findSlotField(int slot) const {
    for (const auto& table : tables_) {
      for (const ControlRow& row : table) {
        if (row.kind == ControlKind::Field && NamesSlot(row.name, slot)) {
          return row.name;
        }
      }
    }
    throw "a slot field is missing from the window's tables";
  }

  consteval const char* find(std::string_view name, ControlKind kind) const {
    for (const auto& table : tables_) {
      for (const ControlRow& row : table) {
        if (name == row.name && row.kind == kind) {
          return row.name;
        }
      }
    }
    throw "no control of this name and kind in the window's tables";
  }

  std::array<std::span<const ControlRow>, N> tables_;
};

template <typename... Tables>
ControlTables(const Tables&...) -> ControlTables<sizeof...(Tables)>;
