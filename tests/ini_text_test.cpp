/*
 * Reads and writes one number in INI text held in a string, with the same section and key in both
 * tests. Reading pairs a text with the number expected, or with none. Writing compares the whole
 * text afterwards, so a lost quote, comment or line ending fails as plainly as a wrong number.
 */
#include "runtime/ini_text.h"

#include <gtest/gtest.h>

namespace runtime {
namespace {

constexpr IniKey key{"bank", "cash"};

TEST(IniText, ReadsNumbersAsEditorsLeaveThem) {
  const std::pair<std::string_view, std::optional<double>> cases[] = {
      {"[bank]\ncash=-3.5", -3.5},
      {"\xEF\xBB\xBF[bank]\r\n  cash = \"996.500000\" \r\n", 996.5},
      {"[ bank ] ; mine\n;cash=1\ncash=+2 ; so far\n", 2},
      {"[other]\ncash=1\n[bank]\ncashier=2\n[other]\n[bank]\ncash=3\n", 3},
      {"cash=1\n[bank]\n", std::nullopt},
      {"[bank]\ncash=\n", std::nullopt},
      {"[bank]\ncash=12 dollars\n", std::nullopt},
      {"[bank]\ncash=1,5\n", std::nullopt},
      {"[bank]\ncash=nan\n", std::nullopt},
      {"[bank]\ncash=1e999\n", std::nullopt},
  };
  for (const auto& [text, number] : cases) EXPECT_EQ(readIniNumber(text, key), number) << text;
}

TEST(IniText, WritingChangesNothingButTheKey) {
  const std::pair<std::string, std::string_view> cases[] = {
      {"", "[bank]\ncash=1234567.05\n"},
      {"; hi\n[bank]\ncash = \"7\" ; mine\nx=y", "; hi\n[bank]\ncash = \"1234567.05\" ; mine\nx=y"},
      {"[bank]\ncash=", "[bank]\ncash=1234567.05"},
      {"[bank]\r\nx=1\r\n\r\n[b]\r\ncash=2",
       "[bank]\r\nx=1\r\ncash=1234567.05\r\n\r\n[b]\r\ncash=2"},
      {"[other]\ncash=2", "[other]\ncash=2\n[bank]\ncash=1234567.05\n"},
  };
  // Each pair is copied, since writeIniNumber edits its text in place and the table is const.
  for (auto [text, expected] : cases) {
    writeIniNumber(text, key, 1234567.05);
    EXPECT_EQ(text, expected);
  }
}

}  // namespace
}  // namespace runtime
