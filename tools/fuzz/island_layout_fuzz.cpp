// Any text read as an island layout: it is read or refused with a message, never a fault.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "content/island/island_layout.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  std::string_view text(reinterpret_cast<const char*>(data), size);
  content::LayoutResult result = content::ParseIslandLayout(text, "Fuzzed.json");
  if (!result.layout && result.error.empty()) std::abort();  // a refusal always says why
  return 0;
}
