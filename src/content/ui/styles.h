/*
 * Holds the panel styles and text colours that screens pass to the HUD builders; a field that a
 * style leaves out keeps PanelStyle's default.
 */
#pragma once
// The HUD's palette: rounded panels with a navy line, a lip below and a shine above.
#include "engine/ui/colour.h"
#include "engine/ui/draw_list.h"

namespace content::styles {

// The same colour at both ends makes a flat tint, and the outline has neither width nor opacity.
inline const engine::PanelStyle GLASS{.top = engine::Hex(0x1E3468, .62f), .bottom = engine::Hex(0x1E3468, .62f),
                                      .line = engine::Hex(0xFFFFFF, 0), .outline = 0, .shadow = 0};
// The pale sheet under a screen's cards and texts, flat on its window.
inline const engine::PanelStyle SHEET{.top = engine::Hex(0xEEF4FF), .bottom = engine::Hex(0xDCE8FA), .outline = 0, .shadow = 0};
inline const engine::PanelStyle CREAM{.top = engine::Hex(0xFFFFFF), .bottom = engine::Hex(0xFFF0D0), .outline = 4.5f,
                                      .lip = 7.5f};
inline const engine::PanelStyle GREEN{.top = engine::Hex(0xA4F046), .bottom = engine::Hex(0x48C42C), .outline = 4.5f,
                                      .lip = 7.5f, .shine = .4f};
inline const engine::PanelStyle BLUE{.top = engine::Hex(0x62D0FF), .bottom = engine::Hex(0x2888F0), .outline = 4.5f,
                                     .lip = 9, .shine = .35f};
inline const engine::PanelStyle AMBER{.top = engine::Hex(0xFFE04C), .bottom = engine::Hex(0xFFA01E), .outline = 4.5f,
                                      .lip = 9, .shine = .45f};
inline const engine::PanelStyle VIOLET{.top = engine::Hex(0xD08CFF), .bottom = engine::Hex(0x9450F0), .outline = 4.5f,
                                       .lip = 9, .shine = .35f};
// The line is opaque white here, where the other outlined styles keep the default line colour.
inline const engine::PanelStyle RED{.top = engine::Hex(0xFF7060), .bottom = engine::Hex(0xEE2C40),
                                    .line = engine::Hex(0xFFFFFF), .outline = 4.5f};
// The one style with its own radius: PanelAt keeps a radius other than 0 instead of deriving one
// from the size.
inline const engine::PanelStyle BUBBLE{.top = engine::Hex(0xFFFFFF), .bottom = engine::Hex(0xF2F6FF), .radius = 33,
                                       .outline = 4.5f, .lip = 6};

// Built like GLASS, but darker and denser: .72 against .62.
inline const engine::PanelStyle DIM{.top = engine::Hex(0x101838, .72f), .bottom = engine::Hex(0x101838, .72f),
                                    .line = engine::Hex(0xFFFFFF, 0), .outline = 0, .shadow = 0};

// Plain 0xRRGGBB numbers, unlike the styles above, so they fit Label's fill and go through Hex
// there.
inline constexpr uint32_t TITLE_GOLD = 0xFFE070;
inline constexpr uint32_t INK = 0x26305C;  // the UI line colour, for words on cream

}  // namespace content::styles
