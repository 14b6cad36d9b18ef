// Any text read as a data table: the reader must give rows and never fault.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "game/foundation/data/csv_reader.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  std::string_view text(reinterpret_cast<const char*>(data), size);
  for (const tollmere::Row& row : tollmere::CSVReader::Read(text))
    for (auto& [column, cell] : row.cells) {
      (void)row.Find(column);
      (void)tollmere::DescribeCell(cell.value);
    }
  return 0;
}
