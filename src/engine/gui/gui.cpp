/*
 * Rebuilds a tree of panels and controls every frame by running the registered passes, then lays
 * it out for drawing. Pointers are handled in the Input phase, against the rectangles of the
 * previous run, and leave releases behind. In the Layout phase RunPasses sets the old tree aside
 * and calls the passes; each control compares itself with those releases by position and id and
 * answers its caller at once. Resolve then measures and places the new tree, which Draw and the
 * next frame's pointers read. Rectangles of controls are therefore not known while a pass is
 * running.
 */
#include "engine/gui/gui.h"

#include <glm/gtc/matrix_transform.hpp>

#include "engine/core/engine.h"
#include "engine/input/keys.h"
#include "engine/text/font.h"
#include "engine/ui/ui_system.h"

namespace engine {
namespace {

constexpr Rect UNCLIPPED{{-1e9f, -1e9f}, {1e9f, 1e9f}};

uint64_t Mix(uint64_t h, uint64_t v) { return (h ^ v) * 1099511628211ull; }

// The position among the controls is part of the id, so two buttons with the same text in one
// frame stay distinct.
uint64_t IdOf(int kind, std::string_view text, size_t index) {
  uint64_t h = Mix(14695981039346656037ull, static_cast<uint64_t>(kind) + 1);
  for (unsigned char c : text) h = Mix(h, c);
  return Mix(h, index + 1);
}

// Removes one code point, not one byte: for the bytes 61 C3 A9 ("aé") it steps back from A9 to C3
// and erases from there, leaving "a".
void PopCharacter(std::string& text) {
  if (text.empty()) return;
  size_t at = text.size() - 1;
  while (at > 0 && (static_cast<unsigned char>(text[at]) & 0xC0) == 0x80) at--;  // back over UTF-8 continuations
  text.erase(at);
}

}  // namespace

GuiSkin::GuiSkin() {
  const glm::vec4 white{1}, ink = Hex(0x1B2233);
  box = {.padding = {12, 12}, .fill = glm::vec4(Hex(0x11161F).r, Hex(0x11161F).g, Hex(0x11161F).b, 0.86f),
         .line = glm::vec4(1, 1, 1, 0.35f), .radius = 10};
  button = {.text = white, .fill = Hex(0x3A4A66), .pressed = Hex(0x5C7BAA), .line = Hex(0x8FA3C7), .radius = 6};
  toggle = {.align = Align::Start, .text = white, .fill = Hex(0x3A4A66), .pressed = Hex(0x5C7BAA),
            .line = Hex(0x8FA3C7), .radius = 4};
  textField = {.align = Align::Start, .text = ink, .fill = Hex(0xE8ECF2), .pressed = Hex(0xFFFFFF),
               .line = Hex(0x8FA3C7), .radius = 4};
  label = {.padding = {4, 4}, .align = Align::Start, .text = white};
}

Gui::Gui() {
  Engine& engine = Engine::Current();
  // Before the canvases take the frame's pointers, so that a tap on a panel reaches nothing under it.
  engine.OnFirst(Phase::Input, *this, [this, &engine] { HandlePointers(engine.Service<PointerInput>()); });
  engine.On(Phase::Layout, *this, [this] { RunPasses(); });
}

Gui::~Gui() = default;

Gui& Gui::Get() { return Engine::Current().Service<Gui>(); }

Tie Gui::OnGui(Lifetime& owner, std::function<void()> pass) {
  // Passes are removed by id because their places in passes_ shift when others are erased.
  uint64_t id = nextPass_++;
  passes_.push_back({id, std::move(pass)});
  return owner.OnEnd([this, id] { std::erase_if(passes_, [id](const Pass& p) { return p.id == id; }); });
}

// What is on the screen now: the last pass's panels.
bool Gui::OnPanel(glm::vec2 point) const {
  // The backings include padding and the gaps between controls, so a tap there counts as on the
  // panel. An area without controls has no backing and lets taps through.
  for (const Rect& r : backs_)
    if (r.Contains(point)) return true;
  for (int i : controls_)
    if (nodes_[i].rect.Contains(point)) return true;
  return false;
}

// A pointer belongs to the panel from a Down on it until its end: its later events are claimed
// even when it has slid off. A pointer that went down elsewhere is left alone even when it crosses
// a panel. A phase other than Down, Move or Up drops the hold without a release.
void Gui::HandlePointers(PointerInput& input) {
  releases_.clear();
  for (PointerEvent& e : input.events) {
    auto held = std::find_if(held_.begin(), held_.end(), [&](const Held& h) { return h.pointer == e.id; });
    if (e.phase == PointerEvent::Down) {
      // A new Down with an id still held replaces the old hold, so each pointer has at most one.
      if (held != held_.end()) held_.erase(held);
      if (!OnPanel(e.position)) {
        focus_ = 0;  // a tap elsewhere lets the keyboard go
        continue;
      }
      e.claimed = true;
      held_.push_back({e.id, e.position});
      continue;
    }
    if (held == held_.end()) continue;
    e.claimed = true;
    if (e.phase == PointerEvent::Move) continue;
    if (e.phase == PointerEvent::Up) {
      Release r;
      // Searched from the last control back, since later ones are drawn on top. Both the point of
      // the press and that of the release must lie in the same control: pressing one button and
      // letting go over its neighbour taps neither.
      for (int i = static_cast<int>(controls_.size()) - 1; i >= 0 && r.control < 0; i--)
        if (const Node& n = nodes_[controls_[i]]; n.rect.Contains(held->from) && n.rect.Contains(e.position))
          r = {i, n.id};
      releases_.push_back(r);
    }
    held_.erase(held);
  }
}

// Gives the rectangle from the previous run, as this run's are not placed yet. If another control
// held that position then, the ids differ and the result is null.
const Rect* Gui::LastRect(int index, uint64_t id) const {
  if (index < 0 || static_cast<size_t>(index) >= lastControls_.size()) return nullptr;
  const Node& n = last_[lastControls_[index]];
  return n.id == id ? &n.rect : nullptr;
}

bool Gui::Tapped(const Node& control) const {
  // Takes the control to be the newest in controls_, so this must be called right after Control
  // and before another control is added.
  int index = static_cast<int>(controls_.size()) - 1;
  for (const Release& r : releases_)
    if (r.control == index && r.id == control.id) return true;
  return false;
}

int Gui::Open(Kind kind) {
  int index = static_cast<int>(nodes_.size());
  Node& n = nodes_.emplace_back();
  n.kind = kind;
  // Parents and children are kept as indices because nodes_ reallocates as it grows; a Node
  // reference must not be used across another Open.
  n.parent = open_.empty() ? -1 : open_.back();
  if (n.parent >= 0) nodes_[n.parent].children.push_back(index);
  open_.push_back(index);
  return index;
}

void Gui::Close(Kind kind) {
  // Only the innermost open group can be closed, and only by its own kind: EndVertical inside an
  // open row does nothing.
  if (!open_.empty() && nodes_[open_.back()].kind == kind) open_.pop_back();
}

void Gui::BeginArea(Rect area) {
  open_.clear();  // an area is never inside another
  nodes_[Open(Kind::Area)].rect = area;
}
// Also drops any row or column still open inside the area.
void Gui::EndArea() { open_.clear(); }
void Gui::BeginVertical() { Open(Kind::Vertical); }
void Gui::EndVertical() { Close(Kind::Vertical); }
void Gui::BeginHorizontal() { Open(Kind::Horizontal); }
void Gui::EndHorizontal() { Close(Kind::Horizontal); }

void Gui::FlexibleSpace() {
  if (open_.empty()) return;
  // Opened only to be linked to its parent, then popped at once, so nothing can become its child.
  Open(Kind::Flex);
  open_.pop_back();
}

int Gui::Control(Kind kind, std::string_view text, const GuiStyle& style) {
  if (open_.empty()) return -1;  // controls live in areas
  int index = Open(kind);
  open_.pop_back();
  Node& n = nodes_[index];
  n.text = text;
  n.style = style;
  // A field's id leaves out its text, which changes as it is typed into.
  n.id = IdOf(static_cast<int>(kind), kind == Kind::TextField ? "" : text, controls_.size());
  // Labels count as well, so a control that appears or disappears earlier in the frame changes the
  // ids of those after it, and a focused field among them loses the keyboard.
  controls_.push_back(index);
  for (const Held& h : held_)
    if (const Rect* at = LastRect(static_cast<int>(controls_.size()) - 1, n.id); at && at->Contains(h.from))
      n.pressed = true;
  return index;
}

bool Gui::Button(std::string_view text, const GuiStyle& style) {
  int i = Control(Kind::Button, text, style);
  if (i < 0 || !Tapped(nodes_[i])) return false;
  focus_ = 0;
  return true;
}

// The state belongs to the caller, who must store the result. A tap on a toggle passed as false
// returns true and already shows it on in this frame.
bool Gui::Toggle(bool on, std::string_view text, const GuiStyle& style) {
  int i = Control(Kind::Toggle, text, style);
  if (i < 0) return on;
  if (Tapped(nodes_[i])) {
    on = !on;
    focus_ = 0;
  }
  nodes_[i].on = on;
  return on;
}

void Gui::TextField(std::string& text, const GuiStyle& style) {
  int i = Control(Kind::TextField, text, style);
  if (i < 0) return;
  Node& n = nodes_[i];
  if (Tapped(n)) {
    // What was typed before the tap was not meant for this field, so it is dropped.
    focus_ = n.id;
    typed_.clear();
    typedKeys_.clear();
  }
  if (focus_ == n.id) {
    // Typed text goes in before the keys are applied: "ab" and one backspace in the same frame add
    // "a".
    text += typed_;
    for (int key : typedKeys_) {
      if (key == KeyCode::BACKSPACE) PopCharacter(text);
      if (key == KeyCode::ENTER) focus_ = 0;
    }
    // Control copied the text before the typing was added; without this the field would be
    // measured and drawn one frame behind.
    n.text = text;
    n.on = focus_ == n.id;
  }
  typed_.clear();
  typedKeys_.clear();
}

void Gui::Label(std::string_view text, const GuiStyle& style) { Control(Kind::Label, text, style); }

void Gui::Type(std::string_view text, const std::vector<int>& keys) {
  // Without a focused field, input is dropped rather than saved up for the next field to gain
  // focus.
  if (!focus_) return;
  typed_ += text;
  typedKeys_.insert(typedKeys_.end(), keys.begin(), keys.end());
}

void Gui::RunPasses() {
  // The old tree is kept for LastRect, which Control needs while the new one is being built.
  last_ = std::move(nodes_);
  lastControls_ = std::move(controls_);
  nodes_.clear();
  controls_.clear();
  backs_.clear();
  open_.clear();
  // Passes added or removed while running take effect next frame.
  std::vector<Pass> passes = passes_;
  // Walking a copy keeps a running pass alive even if it removes itself. A pass removed by an
  // earlier one is skipped at once, as what it uses may be gone, while an added one waits for the
  // next frame.
  for (Pass& p : passes) {
    if (std::none_of(passes_.begin(), passes_.end(), [&](const Pass& q) { return q.id == p.id; })) continue;
    p.run();
    // A group left open by one pass must not take in the next pass's controls.
    open_.clear();
  }
  // A field that is gone cannot keep the keyboard.
  if (focus_ && std::none_of(controls_.begin(), controls_.end(), [&](int i) { return nodes_[i].id == focus_; }))
    focus_ = 0;
  // A release serves one run of the passes, so a tap cannot fire twice.
  releases_.clear();
  Resolve();
}

glm::vec2 Gui::Measure(std::string_view text, float fontSize) const {
  Font* font = UiSystem::Get().TextFont();
  // Empty text has no width but keeps the height of a line: with a line height of 40 at pixel size
  // 32, font size 16 gives 20. Without a font the font size stands for the height.
  if (!font || text.empty()) return {0, font ? font->LineHeight() * fontSize / font->Settings().pixelSize : fontSize};
  TextStyle style{.size = fontSize, .align = Align::Start};
  return LayOut(*font, text, style).size;
}

// Works from the leaves up. Sizes add along the flow, with spacing between neighbours, and the
// largest counts across it: with spacing 6, a row of 50 by 20 and 30 by 24 needs 86 by 24.
// Flexible spaces need nothing and bring no spacing.
glm::vec2 Gui::Needs(int index) {
  Node& n = nodes_[index];
  switch (n.kind) {
    case Kind::Flex:
      n.size = {0, 0};
      break;
    case Kind::Area:
    case Kind::Vertical:
    case Kind::Horizontal: {
      bool row = n.kind == Kind::Horizontal;
      glm::vec2 sum{0};
      int placed = 0;
      for (int child : n.children) {
        glm::vec2 s = Needs(child);
        if (nodes_[child].kind == Kind::Flex) continue;
        int flow = row ? 0 : 1;
        sum[flow] += s[flow] + (placed++ ? spacing : 0);
        sum[1 - flow] = std::max(sum[1 - flow], s[1 - flow]);
      }
      n.size = sum;
      n.stretches = true;  // a group takes the width of the group it is stacked in
      break;
    }
    default: {
      const GuiStyle& s = n.style;
      // Measuring a blank keeps an empty field one line high.
      glm::vec2 text = Measure(n.text.empty() ? " " : n.text, s.fontSize);
      // Room for the check box and the gap after it: with font size 20, padding 8 and text 100
      // wide, a toggle needs 100 + 28 + 16 = 144.
      float box = n.kind == Kind::Toggle ? s.fontSize + s.padding.x : 0;
      n.size = {s.fixedWidth > 0 ? s.fixedWidth : text.x + box + 2 * s.padding.x,
                s.fixedHeight > 0 ? s.fixedHeight : text.y + 2 * s.padding.y};
      n.stretches = s.fixedWidth <= 0;
    }
  }
  return n.size;
}

// Works from the root down and relies on the sizes that Needs has just stored. A column never
// squeezes its children: those too tall for it run past its end.
void Gui::Place(int index, Rect rect) {
  Node& n = nodes_[index];
  n.rect = rect;
  if (n.kind != Kind::Area && n.kind != Kind::Vertical && n.kind != Kind::Horizontal) return;
  bool row = n.kind == Kind::Horizontal;
  int flow = row ? 0 : 1, across = 1 - flow;
  // What is left along the flow goes to the flexible spaces, and in a row to the controls without a fixed width.
  float left = rect.Size()[flow] - n.size[flow];
  int sharing = 0, stretching = 0;
  float stretchNeeds = 0;
  for (int child : n.children) {
    bool stretch = row && nodes_[child].kind != Kind::Flex && nodes_[child].stretches;
    stretching += stretch;
    stretchNeeds += stretch ? nodes_[child].size.x : 0;
    sharing += stretch || nodes_[child].kind == Kind::Flex;
  }
  // A row 300 wide that needs 200 and holds one flexible space and one stretching control gives
  // each 50, so a control that needed 80 becomes 130 wide.
  float share = left > 0 && sharing ? left / sharing : 0;
  // Short of room, the controls without a fixed width split what is left equally.
  bool squeezed = left < 0 && stretching;
  // Two stretching controls needing 60 and 100 in a row that is 60 short get (160 - 60) / 2 = 50
  // each. Fixed widths are kept, and the result stops at 0.
  float squeezedWidth = squeezed ? std::max(0.f, (stretchNeeds + left) / stretching) : 0;
  glm::vec2 at = rect.min;
  bool placed = false;
  for (int child : n.children) {
    Node& c = nodes_[child];
    if (c.kind == Kind::Flex) {
      at[flow] += share;
      continue;
    }
    if (placed) at[flow] += spacing;
    placed = true;
    glm::vec2 size = c.size;
    if (row && c.stretches) size[flow] = squeezed ? squeezedWidth : size[flow] + share;
    if (!row && c.stretches) size[across] = rect.Size()[across];
    Place(child, {at, at + size});
    at[flow] += size[flow];
  }
}

void Gui::Resolve() {
  // BeginArea clears the open groups first, so areas have no parent and each is the root of its
  // own tree.
  for (size_t i = 0; i < nodes_.size(); i++) {
    if (nodes_[i].kind != Kind::Area) continue;
    Needs(static_cast<int>(i));
    Place(static_cast<int>(i), nodes_[i].rect);
    // The backing hugs what the area holds.
    Rect hug{glm::vec2(1e9f), glm::vec2(-1e9f)};
    std::vector<int> walk = nodes_[i].children;
    while (!walk.empty()) {
      int at = walk.back();
      walk.pop_back();
      const Node& n = nodes_[at];
      if (n.kind == Kind::Flex) continue;
      if (n.kind == Kind::Vertical || n.kind == Kind::Horizontal) {
        walk.insert(walk.end(), n.children.begin(), n.children.end());
        continue;
      }
      hug = {glm::min(hug.min, n.rect.min), glm::max(hug.max, n.rect.max)};
    }
    // The hug starts inside out, so an area that holds no controls fails this test and gets no
    // backing.
    if (hug.min.x <= hug.max.x) backs_.push_back({hug.min - skin.box.padding, hug.max + skin.box.padding});
  }
}

std::vector<Gui::Shown> Gui::ShownControls() const {
  std::vector<Shown> shown;
  for (int i : controls_) shown.push_back({nodes_[i].text, nodes_[i].rect});
  return shown;
}

// A text too long for its room goes onto more lines at its spaces, or is drawn smaller, whichever keeps it larger.
TextLayout Gui::Fit(std::string_view text, float fontSize, glm::vec2 room) const {
  // Needs a font; DrawText checks for one before it calls this.
  Font& font = *UiSystem::Get().TextFont();
  // The largest scale, at most 1, at which the layout fits the room in both directions.
  auto scaleOf = [&](const TextLayout& l) {
    float widest = 0;  // a word longer than the wrap width stands out of the block
    for (const TextLine& line : l.lines) widest = std::max(widest, line.width);
    widest = std::max(widest, l.lines.empty() ? l.size.x : 0.f);
    return std::min({1.f, widest > 0 ? room.x / widest : 1.f, l.size.y > 0 ? room.y / l.size.y : 1.f});
  };
  TextStyle one{.size = fontSize, .align = Align::Start};
  TextLayout line = LayOut(font, text, one);
  float lineScale = scaleOf(line);
  if (lineScale >= 1) return line;
  TextStyle wrapped = one;
  wrapped.maxWidth = room.x;
  wrapped.align = Align::Centre;
  TextLayout lines = LayOut(font, text, wrapped);
  // In a room of 100 by 30, a line of 200 by 20 fits at 0.5. Wrapped into two lines of 100 by 40
  // in all, it fits at 0.75, so wrapping wins.
  bool wraps = lines.lines.size() > 1 && scaleOf(lines) > lineScale;
  TextStyle pick = wraps ? wrapped : one;
  pick.size = fontSize * (wraps ? scaleOf(lines) : lineScale);
  if (wraps) pick.maxWidth = room.x;
  return LayOut(font, text, pick);
}

void Gui::DrawText(DrawLayer& layer, const Node& n, Rect box) const {
  Font* font = UiSystem::Get().TextFont();
  if (!font || n.text.empty()) return;
  const GuiStyle& s = n.style;
  // At least 1 by 1, so that a box smaller than its padding does not give Fit a zero or negative
  // room.
  glm::vec2 room = glm::max(box.Size() - 2.f * s.padding, glm::vec2(1));
  TextLayout laid = Fit(n.text, s.fontSize, room);
  // With 180 of room and text 100 wide, 80 is left over: centred text starts 40 in, end-aligned
  // text 80 in.
  float slack = room.x - laid.size.x;
  float x = s.align == Align::Start ? 0 : s.align == Align::Centre ? slack / 2 : slack;
  glm::vec2 origin = box.min + s.padding + glm::vec2(x, (room.y - laid.size.y) / 2);
  DrawItem& item = layer.items.emplace_back();
  item.kind = DrawItem::Text;
  item.rect = box;
  item.textTop = item.textBottom = s.text;
  item.outlined = false;
  for (const TextPiece& p : laid.pieces) {
    if (p.sprite >= 0) continue;
    const TextLine& line = laid.lines[p.line];
    item.glyphs.push_back({.at = {origin + p.at, origin + p.at + p.size}, .atlas = p.atlas, .atlasSize = p.atlasSize,
                           .band = origin.y + glm::vec2(line.top, line.top + laid.lineHeight)});
  }
}

void Gui::Draw(DrawList& list) const {
  if (nodes_.empty()) return;
  glm::vec2 screen = UiSystem::Get().screen.size;
  DrawLayer& layer = list.layers.emplace_back();
  // Top and bottom are swapped from the usual order, so y grows downwards from the top of the
  // screen, as in the layout.
  layer.toClip = glm::ortho(0.f, screen.x, screen.y, 0.f, -1.f, 1.f);
  if (!list.atlas) {
    Font* font = UiSystem::Get().TextFont();
    list.atlas = font ? &font->Atlas() : nullptr;
  }
  auto panel = [&](Rect r, const glm::vec4& fill, const GuiStyle& s) {
    // A style with neither fill nor line adds no item, which leaves only the text.
    if (fill.a <= 0 && s.line.a <= 0) return;
    DrawItem& item = layer.items.emplace_back();
    item.kind = DrawItem::Panel;
    item.rect = r;
    item.clip = UNCLIPPED;
    item.panel.top = item.panel.bottom = fill;
    item.panel.line = s.line;
    item.panel.outline = s.line.a > 0 ? 2 : 0;
    item.panel.radius = s.radius;
    item.panel.shadow = 0;
  };
  // Backings are added before the controls so that they lie beneath them.
  for (const Rect& back : backs_) panel(back, skin.box.fill, skin.box);
  for (int i : controls_) {
    const Node& n = nodes_[i];
    const GuiStyle& s = n.style;
    Rect box = n.rect;
    glm::vec4 fill = n.pressed || (n.kind == Kind::TextField && n.on) ? s.pressed : s.fill;
    if (n.kind == Kind::Toggle) {
      // A check box at the left, filled while on, and the label after it.
      float side = std::min(s.fontSize, box.Size().y - 4);
      glm::vec2 at{box.min.x + s.padding.x, box.Centre().y - side / 2};
      panel({at, at + glm::vec2(side)}, n.pressed ? s.pressed : s.fill, s);
      // The mark is inset by a fifth on each side: in a box of side 20 it runs from 4 to 16.
      if (n.on) panel({at + glm::vec2(side * 0.2f), at + glm::vec2(side * 0.8f)}, s.mark, GuiStyle{.radius = 2});
      // DrawText adds the padding again after the check box, which matches the gap that Needs
      // reserved.
      box.min.x = at.x + side;
      DrawText(layer, n, box);
      continue;
    }
    panel(box, fill, s);
    if (n.kind == Kind::TextField && n.on) {
      // The caret goes into a copy, so it appears in neither the caller's text nor ShownControls,
      // and does not affect the measured size.
      Node caret = n;
      caret.text += "|";
      DrawText(layer, caret, box);
      continue;
    }
    DrawText(layer, n, box);
  }
}

}  // namespace engine
