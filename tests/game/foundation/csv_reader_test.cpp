/*
 * Feeds short texts to the reader and checks how they split into rows and which type a raw cell
 * gets.
 */
#include "game/foundation/data/csv_reader.h"

#include <gtest/gtest.h>

namespace tollmere {
namespace {

TEST(CSVReaderTest, LinesCellsAndComments) {
  EXPECT_TRUE(CSVReader::Read("").empty());
  EXPECT_TRUE(CSVReader::Read("a,b\n").empty()) << "a header and a trailing line break have no rows";
  auto rows = CSVReader::Read("a,//note,b,c\r\n1,skip,\"x,y\",z<c>w\n\n,,,\r3,4,five<br>six\n\r");
  ASSERT_EQ(rows.size(), 3u);
  EXPECT_EQ(rows[0].Find("//note"), nullptr);
  EXPECT_EQ(std::get<std::string>(rows[0].Find("b")->value), "x,y");
  EXPECT_EQ(std::get<std::string>(rows[0].Find("c")->value), "z,w");
  EXPECT_EQ(std::get<std::string>(rows[1].Find("a")->value), "") << "a line of commas is a row of empty cells";
  EXPECT_EQ(std::get<std::string>(rows[2].Find("b")->value), "five\nsix");
  EXPECT_EQ(rows[2].Find("c"), nullptr) << "a short line has no cell for the missing columns";
  EXPECT_EQ(rows[2].line, 5);
  EXPECT_EQ(rows[2].Find("b")->column, 3);
}

TEST(CSVReaderTest, CellsTakeTheFirstTypeThatFits) {
  struct Case {
    const char* raw;
    size_t type;  // index into CellValue: int, uint64, float, text
  };
  // 4294967296 is 2^32, too big for an int, so it becomes uint64; its negative fits neither whole
  // type and falls to float. Quotes come off before the type is chosen.
  for (Case c : {Case{"5", 0}, {"-1", 0}, {"5.0", 2}, {"4294967296", 1}, {"-4294967296", 2}, {"abc", 3},
                 {"True", 3}, {"", 3}, {"0x10", 3}, {"inf", 3}, {"\"7\"", 0}}) {
    EXPECT_EQ(CSVReader::Type(c.raw).index(), c.type) << c.raw;
  }
}

}  // namespace
}  // namespace tollmere
