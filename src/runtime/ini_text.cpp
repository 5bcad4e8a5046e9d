/*
 * Reads and sets single numbers in INI text without parsing it into a structure. Both
 * `readIniNumber` and `writeIniNumber` go through `locate`, which scans line by line and returns a
 * view and an offset into the text itself. A write therefore touches only the value's own
 * characters, or inserts new lines at one offset.
 */
#include "runtime/ini_text.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>

namespace runtime {
namespace {

constexpr std::string_view byteOrderMark = "\xEF\xBB\xBF";

std::string_view trimmed(std::string_view text) {
  constexpr std::string_view blanks = " \t\r\n";
  text.remove_prefix(std::min(text.find_first_not_of(blanks), text.size()));
  return text.substr(0, text.find_last_not_of(blanks) + 1);
}

std::string_view unquoted(std::string_view text) {
  const bool quoted =
      text.size() >= 2 && text.front() == text.back() && (text[0] == '"' || text[0] == '\'');
  return quoted ? trimmed(text.substr(1, text.size() - 2)) : text;
}

/// Where a key stands in a text, or where it would belong.
struct Location {
  std::optional<std::string_view> value;  ///< A view into the text.
  std::optional<std::size_t> sectionEnd;  ///< The offset just past the section's last entry.
};

Location locate(std::string_view text, IniKey key) {
  Location location;
  bool inSection = false;
  std::size_t next = text.starts_with(byteOrderMark) ? byteOrderMark.size() : 0;
  while (next < text.size() && !location.value) {
    const std::size_t start = next;
    // On a last line without a newline, npos is capped so that `next` becomes `text.size()` and
    // the loop ends.
    next = std::min(text.find('\n', start), text.size() - 1) + 1;
    std::string_view line = text.substr(start, next - start);
    line = trimmed(line.substr(0, line.find_first_of(";#")));

    if (line.starts_with('[')) {
      inSection = line.ends_with(']') && trimmed(line.substr(1, line.size() - 2)) == key.section;
    } else if (const auto equals = line.find('='); inSection && equals != line.npos) {
      if (trimmed(line.substr(0, equals)) == key.name) {
        // The view leaves out quotes, outer blanks and a trailing comment, so they survive a
        // write: `x = "5" ; old` set to 7 becomes `x = "7" ; old`.
        location.value = unquoted(trimmed(line.substr(equals + 1)));
      }
    }
    // Blank and comment lines do not count, so in `[A]`, `x=1`, a blank line, `[B]`, a new key for
    // A goes right below `x=1`.
    if (inSection && !line.empty()) location.sectionEnd = next;
  }
  return location;
}

/// The shortest decimal that reads back as the same number, in any locale.
std::string decimal(double value) {
  std::array<char, 400> digits{};  // Room for any double written out in full.
  const auto result =
      std::to_chars(digits.data(), digits.data() + digits.size(), value, std::chars_format::fixed);
  return {digits.data(), result.ptr};
}

}  // namespace

std::optional<double> readIniNumber(std::string_view text, IniKey key) {
  std::string_view value = locate(text, key).value.value_or("");
  if (value.starts_with('+')) value.remove_prefix(1);
  double number = 0;
  const char* end = value.data() + value.size();
  const auto result = std::from_chars(value.data(), end, number);
  // `from_chars` stops without an error at the first character that does not fit, as in `12px`,
  // and it accepts `inf` and `nan`, so both need a check of their own.
  if (result.ec != std::errc{} || result.ptr != end || !std::isfinite(number)) return std::nullopt;
  return number;
}

void writeIniNumber(std::string& text, IniKey key, double value) {
  const Location location = locate(text, key);
  if (location.value) {
    text.replace(location.value->data() - text.data(), location.value->size(), decimal(value));
    return;
  }

  const std::string_view newline = text.find("\r\n") == text.npos ? "\n" : "\r\n";
  const std::size_t offset = location.sectionEnd.value_or(text.size());
  std::string lines;
  // A last line left open is closed first, or the new entry would run on from it.
  if (offset > 0 && text[offset - 1] != '\n') lines.append(newline);
  if (!location.sectionEnd) lines.append("[").append(key.section).append("]").append(newline);
  lines.append(key.name).append("=").append(decimal(value)).append(newline);
  text.insert(offset, lines);
}

}  // namespace runtime
