#pragma once
// The gem video's looks shared by the side panel and the shop: what one video pays, the grey face it wears at the
// day's cap, and the notice a tap then opens.
#include "engine/ui/colour.h"
#include "engine/ui/draw_list.h"

namespace engine {
class Object;
class Resources;
}  // namespace engine
namespace tollmere {
class RVGemButton;
}

namespace content {

inline constexpr int GEMS_PER_VIDEO = 100;  // as the skin screen's video pays
inline const engine::PanelStyle GEM_WAITING{.top = engine::Hex(0xC8CEDC), .bottom = engine::Hex(0x9AA2B8),
                                            .outline = 4.5f, .lip = 7.5f};

// The gem video's parts on the object that is its row or card; the look sets the texts, looks and button.
tollmere::RVGemButton& AddGemVideo(engine::Object& o);

// The notice "no more gem videos today" behind "UI/PopUp/RV/gem_rv_done", once per run.
void RegisterGemVideoPopUp(engine::Resources& resources);

}  // namespace content
