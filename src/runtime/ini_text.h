#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace runtime {

struct IniKey {
  std::string_view section;
  std::string_view name;

  bool operator==(const IniKey&) const = default;
};

/// The key's value, if the key is there and holds a finite number, quoted or not.
std::optional<double> readIniNumber(std::string_view text, IniKey key);

/// Sets the key to a plain decimal, adding the key or its section where needed. Every other byte
/// of the text stays as it is.
void writeIniNumber(std::string& text, IniKey key, double value);

}  // namespace runtime
