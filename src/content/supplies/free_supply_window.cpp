/*
 * Turns the text of a supply offer into a centred row of cards, one for each good recognised in
 * it. DressFreeSupplyWindow puts down a note and an empty holder, then adds a view that binds to
 * the picture and the description of the context. A change to either one hides the window's own
 * badge and words. A new description is also parsed into pairs of id and amount, and the cards are
 * rebuilt only when those pairs differ from the ones last shown.
 */
#include "content/supplies/free_supply_window.h"

#include <fmt/format.h>

#include <charconv>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "content/hud/good_icons.h"
#include "content/ui/hud_kit.h"
#include "content/ui/styles.h"
#include "engine/core/object.h"
#include "engine/ui/binding.h"
#include "engine/ui/image.h"
#include "engine/ui/panel.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "game/ads/rv_popup_context.h"
#include "game/foundation/data/collectable_database.h"
#include "game/foundation/data/database.h"

namespace content {
namespace {

using namespace hud;

constexpr glm::vec2 CARD{150, 210};
constexpr float CARD_GAP = 12, CARDS_Y = -150, ICON = 120, AMOUNT_SIZE = 46, NOTE_SIZE = 40;

// Each line of the words, "<sprite name="fruit"> x 15", as the good's id and its amount.
std::vector<std::pair<int, int>> GoodsOf(std::string_view words) {
  constexpr std::string_view OPEN = "<sprite name=\"", TIMES = " x ";
  std::vector<std::pair<int, int>> goods;
  auto* database = tollmere::DatabaseCenter::Get<tollmere::CollectableDatabase>();
  if (!database) return goods;
  // Each pass cuts one line off the front; when no newline is left, words becomes empty and that
  // ends the loop.
  while (!words.empty()) {
    size_t end = words.find('\n');
    std::string_view line = words.substr(0, end);
    words = end == std::string_view::npos ? std::string_view{} : words.substr(end + 1);
    size_t at = line.find(OPEN);
    if (at == std::string_view::npos) continue;
    // For "<sprite name="fruit"> x 15", from is 14 and to is 19, so the name is "fruit"; times is
    // 21, so the number starts at 24. With no closing quote, to is npos and the search from there
    // fails as well, which is why one check after both searches is enough.
    size_t from = at + OPEN.size(), to = line.find('"', from);
    size_t times = line.find(TIMES, to);
    if (to == std::string_view::npos || times == std::string_view::npos) continue;
    std::string_view name = line.substr(from, to - from), number = line.substr(times + TIMES.size());
    int amount = 0;
    // A string_view has no terminator, so the end is passed explicitly. Without leading digits the
    // amount stays 0.
    std::from_chars(number.data(), number.data() + number.size(), amount);
    // A name that matches no collectable adds nothing, so the row can be shorter than the text.
    for (int id : database->GetCollectableIds())
      if (database->GetCollectableData(id)->spriteTextId == name) goods.push_back({id, amount});
  }
  return goods;
}

class FreeSupplyWindowView : public engine::Component {
 public:
  FreeSupplyWindowView(tollmere::RVPopUpContext& context, engine::Object& cards, engine::Object& badge,
                       engine::Text& description)
      : cards_(cards), badge_(badge), description_(description) {
    using engine::Bind;
    // After the window's own view: the cards stand where its picture and words would.
    Bind(*this, context, &tollmere::RVPopUpContext::PopupImage, [this](FreeSupplyWindowView&, const std::string&) {
      Quiet();
    });
    Bind(*this, context, &tollmere::RVPopUpContext::Description,
         [this](FreeSupplyWindowView&, const std::string& words) {
           Quiet();
           Show(GoodsOf(words));
         });
  }

 private:
  void Quiet() {
    if (auto* b = badge_.Get()) b->SetActive(false);
    if (auto* d = description_.Get()) d->GetObject().SetActive(false);
  }
  void Show(const std::vector<std::pair<int, int>>& goods) {
    engine::Object* cards = cards_.Get();
    // shown_ starts empty, so a first description without goods stops here too.
    if (!cards || goods == shown_) return;
    shown_ = goods;
    for (engine::Object* old : cards->Children()) old->Destroy();
    // Three goods give 3 * 150 + 2 * 12 = 474, so the card centres fall at -162, 0 and 162 around
    // the middle of the holder.
    float width = goods.size() * CARD.x + (goods.size() - 1) * CARD_GAP;
    for (size_t i = 0; i < goods.size(); i++) {
      float x = -width / 2 + CARD.x / 2 + i * (CARD.x + CARD_GAP);
      engine::Object& card = PanelAt(*cards, CENTRE, {x, 0}, CARD, styles::BUBBLE, fmt::format("Good {}", i));
      engine::Object& icon = Put(card, TOP, {0, 16 + ICON / 2}, glm::vec2(ICON), "Icon");
      auto& image = icon.Add<engine::Image>(engine::ImageSettings{.colour = glm::vec4(0), .keepAspect = true});
      image.hitTarget = false;
      GoodPortraits().ShowIcon(image, goods[i].first);
      Ink(Label(card, BOTTOM, {0, -38}, fmt::format("x {}", goods[i].second), AMOUNT_SIZE));
    }
  }
  engine::Ref<engine::Object> cards_, badge_;
  engine::Ref<engine::Text> description_;
  // The goods the present cards stand for, in order; the same goods in another order count as a
  // change.
  std::vector<std::pair<int, int>> shown_;
};

}  // namespace

void DressFreeSupplyWindow(engine::Object& panel, tollmere::RVPopUpContext& context, engine::Object& badge,
                           engine::Text& description) {
  Ink(Label(panel, CENTRE, {0, -310}, "A dragon drops these at the spot", NOTE_SIZE));
  // Five cards take 5 * 150 + 4 * 12 = 798, the most that fit the 800 width.
  engine::Object& cards = Put(panel, CENTRE, {0, CARDS_Y}, {800, CARD.y}, "Goods");
  panel.Add<FreeSupplyWindowView>(context, cards, badge, description);
}

}  // namespace content
