/*
 * Builds the full-screen ad card and the offer windows, and ties them to the contexts that hold
 * their state. Each builder makes the object tree first and then adds a view component, which
 * needs the finished pieces and follows the context's properties. Data flows from context to view,
 * while button presses go back to the context as commands, so the card and the offers close when
 * their context says so. The views sit on the root and switch only the body below it, so hiding a
 * window does not switch off the object that carries its view.
 */
#include "content/ads/ad_screens.h"

#include <fmt/format.h>

#include <cmath>

#include "content/hud/good_icons.h"
#include "content/supplies/free_supply_window.h"
#include "content/ui/hud_kit.h"
#include "content/ui/styles.h"
#include "engine/ui/binding.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "engine/ui/panel.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_system.h"
#include "game/foundation/data/collectable_database.h"
#include "game/foundation/data/database.h"
#include "game/offers/rv_firer.h"
#include "game/supplies/free_supply_rv_firer.h"

namespace content {
namespace {

using namespace hud;
using tollmere::AdCardContext;
using tollmere::AdCardKind;
using tollmere::RVPopUpContext;

constexpr glm::vec2 CARD_SIZE{860, 1180}, WINDOW_SIZE{860, 980};
constexpr glm::vec2 CLOSE_SIZE{110, 110}, WIDE_BUTTON{520, 150}, TEXT_BUTTON{360, 90};
// Replaces the refusal button's usual width of 360 in the supply drop's window.
constexpr float REFUSE_WIDE = 480;
constexpr float BAR_WIDTH = 640, BAR_HEIGHT = 36;
constexpr float TITLE_SIZE = 72, BODY_SIZE = 46, SMALL_SIZE = 34, COUNT_SIZE = 140;
const engine::PanelStyle NAVY_TRACK{.top = engine::Hex(0x1C2858), .bottom = engine::Hex(0x34488C),
                                    .line = engine::Hex(0xFFFFFF)};
const engine::PanelStyle BAR_FILL{.top = engine::Hex(0xB4F84C), .bottom = engine::Hex(0x48C42C),
                                  .line = engine::Hex(0x48C42C), .outline = 0, .shadow = 0};

// Rounds up, so 0.2 seconds left still reads 1 and 0 appears only when the time is up. Negative
// time reads 0.
int WholeSeconds(float seconds) { return static_cast<int>(std::ceil(std::max(0.f, seconds))); }

// Keeps the card's words and bar in step with the countdown.
class CardView : public engine::Component {
 public:
  // Kind, duration and remaining time arrive separately; each is stored and the whole card redrawn
  // from the stored values, so the order in which they change does not matter.
  CardView(AdCardContext& card, engine::Text& title, engine::Text& count, engine::Text& hint, engine::Object& bar,
           engine::Object& body)
      : title_(&title), count_(&count), hint_(&hint), bar_(&bar), body_(&body) {
    engine::Bind(*this, card, &AdCardContext::IsOpen, [this](CardView&, bool open) { body_->SetActive(open); });
    engine::Bind(*this, card, &AdCardContext::Kind, [this](CardView&, AdCardKind kind) { kind_ = kind; Show(); });
    engine::Bind(*this, card, &AdCardContext::Duration, [this](CardView&, float d) { duration_ = d; Show(); });
    engine::Bind(*this, card, &AdCardContext::SecondsLeft, [this](CardView&, float s) { left_ = s; Show(); });
  }

 private:
  // Each reference is tested before use, so a piece that no longer exists is skipped. Any kind
  // other than Rewarded gets the plain advertisement's words.
  void Show() {
    bool rewarded = kind_ == AdCardKind::Rewarded;
    if (auto* t = title_.Get()) t->SetText(rewarded ? "Rewarded video" : "Advertisement");
    if (auto* t = count_.Get()) t->SetText(fmt::format("{}", WholeSeconds(left_)));
    if (auto* t = hint_.Get()) t->SetText(rewarded ? "Closing now gives no reward" : "The island waits for you");
    if (auto* bar = bar_.Get()) {
      // The share of time already passed. With 30 seconds in all and 7.5 left it is 0.75, which
      // makes the bar 480 wide. A duration of zero counts as finished and also avoids the
      // division.
      float done = duration_ > 0 ? std::clamp(1 - left_ / duration_, 0.f, 1.f) : 1;
      auto* rect = bar->Get<engine::RectTransform>();
      // Never narrower than it is high, even at the very start.
      rect->settings.size.x = std::max(BAR_HEIGHT, done * BAR_WIDTH);
      // The position is the bar's centre, so it moves as the bar grows to hold the left end still:
      // at a width of 480 the centre is -320 + 240 = -80, and the left end stays at -320.
      rect->settings.position.x = -BAR_WIDTH / 2 + rect->settings.size.x / 2;
    }
  }
  engine::Ref<engine::Text> title_, count_, hint_;
  engine::Ref<engine::Object> bar_, body_;
  AdCardKind kind_ = AdCardKind::None;
  float duration_ = 0, left_ = 0;
};

// Shows one offer window's words, picture and buttons from the shared context.
class OfferWindowView : public engine::Component {
 public:
  // Plain pointers that only carry the pieces into the constructor, which keeps them as
  // references. MakeWindow fills the struct by position, so the order of the fields matters.
  struct Parts {
    engine::Object* body;
    engine::Text* description;
    engine::Text* watchLabel;
    engine::Text* note;
    engine::Text* countdown;
    engine::Image* picture;
    engine::Object* badge;
    engine::CanvasGroup* buttons;
  };
  OfferWindowView(RVPopUpContext& context, Parts p)
      : body_(p.body), description_(p.description), watchLabel_(p.watchLabel), note_(p.note),
        countdown_(p.countdown), picture_(p.picture), badge_(p.badge), buttons_(p.buttons) {
    using engine::Bind;
    Bind(*this, context, &RVPopUpContext::IsOpen, [this](OfferWindowView&, bool open) { body_->SetActive(open); });
    Bind(*this, context, &RVPopUpContext::Description,
         [this](OfferWindowView&, const std::string& d) { description_->SetText(d); });
    Bind(*this, context, &RVPopUpContext::IsFree, [this](OfferWindowView&, bool free) { free_ = free; Words(); });
    Bind(*this, context, &RVPopUpContext::IsRVReady, [this](OfferWindowView&, bool ready) { ready_ = ready; Words(); });
    // The group covers both buttons, so while the context is locked neither the video nor the
    // refusal can be pressed.
    Bind(*this, context, &RVPopUpContext::Lock,
         [this](OfferWindowView&, bool locked) { buttons_->interactable = !locked; });
    Bind(*this, context, &RVPopUpContext::AutoRVTimer, [this](OfferWindowView&, const tollmere::AutoRVTimerState& t) {
      countdown_->GetObject().SetActive(t.running);
      // Cuts off the fraction, unlike the ad card's countdown: 2.9 seconds reads 2.
      countdown_->SetText(fmt::format("Watching in {}", static_cast<int>(t.seconds)));
    });
    Bind(*this, context, &RVPopUpContext::PopupImage, [this](OfferWindowView&, const std::string& name) {
      // A picture the screens know by name; without one, the amber badge stands in.
      const engine::Sprite* sprite = name.empty() ? nullptr : engine::UiSystem::Get().FindSprite(name);
      picture_->GetObject().SetActive(sprite != nullptr);
      badge_->SetActive(sprite == nullptr);
      // Set only when a sprite was found; otherwise the hidden image keeps its earlier one.
      if (sprite) picture_->settings.sprite = *sprite;
    });
  }

 private:
  void Words() {
    watchLabel_->SetText(free_ ? "Get it free" : "Watch video");
    // The note appears only when a video is needed and none is ready; a free offer needs none.
    note_->GetObject().SetActive(!free_ && !ready_);
  }
  engine::Ref<engine::Object> body_;
  engine::Ref<engine::Text> description_, watchLabel_, note_, countdown_;
  engine::Ref<engine::Image> picture_;
  engine::Ref<engine::Object> badge_;
  engine::Ref<engine::CanvasGroup> buttons_;
  bool free_ = false, ready_ = false;
};

// The supply drop's window: the good on offer as its picture, and the refusal button saying what it still
// gives, read from the words the window shows.
class SupplyWindowView : public engine::Component {
 public:
  // Works beside OfferWindowView on the same context: that view writes the description, while this
  // one reads the same words for the refusal's amount and for the good to show.
  SupplyWindowView(RVPopUpContext& context, engine::Image& good, engine::Object& badge, engine::Text& refuseLabel)
      : good_(good), badge_(badge), refuseLabel_(refuseLabel) {
    using engine::Bind;
    Bind(*this, context, &RVPopUpContext::Description, [this](SupplyWindowView&, const std::string& d) {
      description_ = d;
      // Words that carry no amount leave the button with its plain refusal.
      auto amount = tollmere::PointSupplyNoThankText::DeclineAmount(d);
      refuseLabel_->SetText(amount ? tollmere::PointSupplyNoThankText::Label(*amount) : "No thanks");
      Show();
    });
    Bind(*this, context, &RVPopUpContext::PopupImage, [this](SupplyWindowView&, const std::string& image) {
      image_ = image;
      Show();
    });
  }

 private:
  // The good of the window's picture, else the one its words name first.
  int ShownGood() const {
    // The picture's name takes precedence; a negative id means it names no good, and the
    // description is searched instead.
    if (int id = tollmere::RVFirer::GoodOfImage(image_); id >= 0) return id;
    constexpr std::string_view OPEN = "<sprite name=\"";
    size_t at = description_.find(OPEN);
    if (at == std::string::npos) return -1;
    // Takes the text between the quotes of the first sprite tag. In <sprite name="wood"> at
    // position 0, the name starts at 14 and the closing quote is at 18, giving wood. If the
    // closing quote is missing, the rest of the description is taken, which then has to match a
    // good's sprite name in full.
    size_t from = at + OPEN.size(), to = description_.find('"', from);
    std::string name = description_.substr(from, to == std::string::npos ? std::string::npos : to - from);
    auto* goods = tollmere::DatabaseCenter::Get<tollmere::CollectableDatabase>();
    if (!goods) return -1;
    // The tag holds a sprite's text name, not an id, so the goods are searched for it; the first
    // match wins and none gives -1.
    for (int id : goods->GetCollectableIds())
      if (goods->GetCollectableData(id)->spriteTextId == name) return id;
    return -1;
  }
  void Show() {
    int id = ShownGood();
    // Both bindings end up here, so a change that leaves the same good on show does no work.
    if (id == shown_ || !good_) return;
    shown_ = id;
    good_->GetObject().SetActive(id >= 0);
    if (id >= 0) GoodPortraits().ShowIcon(*good_, id);
    // The badge stands in when no good could be found.
    if (badge_) badge_->SetActive(id < 0);
  }
  engine::Ref<engine::Image> good_;
  engine::Ref<engine::Object> badge_;
  engine::Ref<engine::Text> refuseLabel_;
  std::string description_, image_;
  // Differs from both a real id and the -1 for no good, so the first call to Show gets past the
  // comparison even when there is nothing to show.
  int shown_ = -2;
};

}  // namespace

engine::Object& BuildAdCardScreen(engine::Scene& scene, AdCardContext& card) {
  engine::Object& root = ScreenCanvas(scene, "AdCard", AD_CARD_ORDER);
  engine::Object& body = Stretched(root, "Body");
  // The dim layer takes every tap: play is paused behind the card.
  Stretched(body, "Dim").Add<engine::Panel>(styles::DIM);
  engine::Object& panel = PanelAt(body, CENTRE, {0, 0}, CARD_SIZE, styles::CREAM, "Card");
  panel.Get<engine::Panel>()->style.radius = 60;
  engine::Text& title = Label(panel, TOP, {0, 110}, "", TITLE_SIZE, styles::TITLE_GOLD);
  engine::Object& badge = PanelAt(panel, CENTRE, {0, -80}, {300, 300}, styles::AMBER, "Countdown");
  engine::Text& count = Label(badge, CENTRE, {0, -6}, "", COUNT_SIZE);
  // The track is 24 larger than the full bar in both directions, which leaves a rim of 12 on every
  // side.
  PanelAt(panel, CENTRE, {0, 190}, {BAR_WIDTH + 24, BAR_HEIGHT + 24}, NAVY_TRACK, "Track");
  // Starts as a square of the bar's height; CardView sets its width and position from the
  // countdown.
  engine::Object& bar = PanelAt(panel, CENTRE, {0, 190}, {BAR_HEIGHT, BAR_HEIGHT}, BAR_FILL, "Progress");
  engine::Text& hint = Ink(Label(panel, BOTTOM, {0, -150}, "", SMALL_SIZE));

  engine::Object& close = PanelAt(panel, TOP_RIGHT, {-30, 30}, CLOSE_SIZE, styles::RED, "Close");
  Label(close, CENTRE, {0, -4}, "X", 56);
  // The button does not hide the card itself: it calls the context, and the body goes when IsOpen
  // changes.
  engine::BindCommand(close.Add<engine::Button>(), card, &AdCardContext::Close);

  root.Add<CardView>(card, title, count, hint, bar, body);
  return root;
}

// Also decides which windows exist: a name without a title here gives an empty string, and
// MakeWindow then builds nothing. A new offer window needs its name added here first.
std::string_view OfferPopUpWindows::Title(std::string_view name) {
  if (name == "free_supply") return "Free Supply";
  if (name == "point_supply") return "Supply Drop";
  if (name == "golden_axe") return "Golden Axe";
  if (name == "infinite_inventory") return "Infinite Bag";
  if (name == "invasion_bonus") return "Double Reward";
  if (name == tollmere::RVPopUpManager::AD_NOT_READY) return "No Video";
  return "";
}

// Returns null for an unknown name. Otherwise it builds the common frame, then either the short
// notice with its single button or the full offer, to which two of the offers add parts of their
// own.
engine::Object* OfferPopUpWindows::MakeWindow(std::string_view name, engine::Object& parent, RVPopUpContext& context) {
  std::string_view title = Title(name);
  if (title.empty()) return nullptr;
  engine::Object& root = ScreenCanvas(parent.GetScene(), std::string(name), OFFER_POPUP_ORDER, &parent);
  engine::Object& body = Stretched(root, "Body");
  Stretched(body, "Dim").Add<engine::Panel>(styles::DIM);
  engine::Object& panel = PanelAt(body, CENTRE, {0, 0}, WINDOW_SIZE, styles::CREAM, "Window");
  panel.Get<engine::Panel>()->style.radius = 60;
  engine::Object& ribbon = PanelAt(panel, TOP, {0, 0}, {620, 130}, styles::BLUE, "Ribbon");
  Label(ribbon, CENTRE, {0, -6}, std::string(title), TITLE_SIZE, styles::TITLE_GOLD);

  if (name == tollmere::RVPopUpManager::AD_NOT_READY) {
    // Not bound to the offers: it only says so and goes.
    Ink(Label(panel, CENTRE, {0, -80}, "No video is ready. Try again soon!", BODY_SIZE));
    engine::Text* okLabel = nullptr;
    engine::Button& ok = WideButton(panel, {0, 240}, WIDE_BUTTON, styles::GREEN, "Ok", okLabel, "OK", 56);
    // The click handler keeps a reference to the window and tests it, rather than relying on the
    // object still being there. It switches off the whole root, as no view drives this window's
    // body.
    engine::Ref<engine::Object> self(&root);
    ok.OnClick().Subscribe(ok, [self] {
      if (auto* o = self.Get()) o->SetActive(false);
    });
    return &root;
  }

  // Badge and picture share one place on the panel; OfferWindowView shows one and hides the other,
  // depending on whether the picture's name is known.
  engine::Object& badge = PanelAt(panel, CENTRE, {0, -200}, {260, 260}, styles::AMBER, "Badge");
  Label(badge, CENTRE, {0, -8}, "!", 150);
  engine::Object& pictureObject = Put(panel, CENTRE, {0, -200}, {300, 300}, "Picture");
  auto& picture = pictureObject.Add<engine::Image>(engine::ImageSettings{.keepAspect = true});

  engine::Text& description = Ink(Label(panel, CENTRE, {0, 20}, "", BODY_SIZE));
  // The words wrap inside the 720 by 160 box set below, which keeps a long description within the
  // window's width of 860.
  description.settings.wrap = true;
  description.GetObject().Get<engine::RectTransform>()->settings.size = {720, 160};

  engine::Object& row = Put(panel, CENTRE, {0, 250}, {760, 300}, "Buttons");
  // Both buttons are made under this row so that the one group can lock them together.
  auto& buttons = row.Add<engine::CanvasGroup>();
  engine::Text* watchLabel = nullptr;
  // The label is left empty because OfferWindowView chooses its words by whether the offer is
  // free. WideButton hands the label back through the pointer, which the view needs.
  engine::Button& watch = WideButton(row, {0, -50}, WIDE_BUTTON, styles::GREEN, "Watch", watchLabel, "", 52);
  engine::BindCommand(watch, context, &RVPopUpContext::GetReward);
  engine::Text* refuseLabel = nullptr;
  engine::Button& refuse =
      WideButton(row, {0, 95}, TEXT_BUTTON, styles::CREAM, "NoThanks", refuseLabel, "No thanks", SMALL_SIZE);
  Ink(*refuseLabel);
  engine::BindCommand(refuse, context, &RVPopUpContext::NoThanks);

  engine::Text& note = Ink(Label(panel, BOTTOM, {0, -40}, "No video yet", SMALL_SIZE));
  engine::Text& countdown = Ink(Label(panel, BOTTOM, {0, -90}, "", SMALL_SIZE));

  root.Add<OfferWindowView>(context, OfferWindowView::Parts{&body, &description, watchLabel, &note, &countdown,
                                                            &picture, &badge, &buttons});
  if (name == tollmere::RVFirer::POP_UP) {
    // Sits where the badge and the picture are, and SupplyWindowView fills it with the good's
    // icon.
    auto& good = Put(panel, CENTRE, {0, -200}, {300, 300}, "Good").Add<engine::Image>();
    // The icon is only for looking at and takes no taps.
    good.hitTarget = false;
    // Room for the amount the refusal still gives.
    refuse.GetObject().Get<engine::RectTransform>()->settings.size.x = REFUSE_WIDE;
    // Added once the good, the badge and the refusal's label all exist, as the view takes each of
    // them by reference.
    root.Add<SupplyWindowView>(context, good, badge, *refuseLabel);
  }
  // Comes after the common parts because it reworks the panel, badge and description made above.
  if (name == tollmere::FreeSupplyRVFirer::POP_UP) DressFreeSupplyWindow(panel, context, badge, description);
  return &root;
}

}  // namespace content
