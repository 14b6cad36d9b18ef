#pragma once
// The paints that many recipes share; a recipe's own colours stay in its file.
#include "engine/mesh/paint.h"

namespace content::palette {

inline const engine::Paint Gold{0xF29A12, 0xFFE04A, .9f}, Wood{0x9C5C32, 0xCF8C4C, .1f}, Plank{0xCB8C4E, 0xEDB873, .1f},
    Ivory{0xF3CF96, 0xFFFBEA, .4f}, Steel{0x7C8CB0, 0xD3DFF0, .8f}, Stone{0x8C92AE, 0xD0D4E0, .05f},
    Skin{0xFFCCA4, 0xFFE0C0, .1f}, Ginger{0xE85A14, 0xFF9230}, Leather{0x6B3A24, 0x9A5C36}, Ink{0x2A1838, 0x2A1838, .3f};

}  // namespace content::palette
