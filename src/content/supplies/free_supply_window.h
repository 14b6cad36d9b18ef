#pragma once
// The middle of the free-supply window: the bundle on offer as a row of cards, each good's portrait over its
// amount, read from the words the spot writes into the window.
namespace engine {
class Object;
class Text;
}  // namespace engine
namespace tollmere {
struct RVPopUpContext;
}

namespace content {

// The window's own picture and words give way to the cards.
void DressFreeSupplyWindow(engine::Object& panel, tollmere::RVPopUpContext& context, engine::Object& badge,
                           engine::Text& description);

}  // namespace content
