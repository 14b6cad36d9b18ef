/*
 * Lays out the canvases, hands pointers and typed text to widgets, and builds the draw list.
 * Layout rebuilds laid_, a list of canvases with their nodes in parent-first order, each node
 * carrying its clip, alpha and pointer blocking. Hit testing walks that list backwards and drawing
 * walks its nodes forwards, so both depend on the last layout. A press captures its target under
 * the pointer's id, and later events of that pointer go to the capture, wherever the pointer is by
 * then.
 */
#include "engine/ui/ui_system.h"

#include <cmath>
#include <optional>

#include <glm/gtc/matrix_transform.hpp>

#include "engine/core/engine.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/graphic.h"
#include "engine/ui/layout_group.h"
#include "engine/ui/pointer_target.h"
#include "engine/ui/rect_mask.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/safe_area.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/text_field.h"

namespace engine {
namespace {
// Large enough that intersecting it with the first mask yields the mask's own rect.
constexpr Rect UNCLIPPED{{-1e9f, -1e9f}, {1e9f, 1e9f}};
}  // namespace

UiSystem::UiSystem() {
  Engine& engine = Engine::Current();
  engine.On(Phase::Input, *this, [this, &engine] { HandlePointers(engine.Service<PointerInput>()); });
  engine.On(Phase::Layout, *this, [this] { Layout(); });
}

UiSystem::~UiSystem() = default;

UiSystem& UiSystem::Get() { return Engine::Current().Service<UiSystem>(); }

const Sprite* UiSystem::FindSprite(std::string_view name) const {
  auto found = sprites_.find(std::string(name));
  return found == sprites_.end() ? nullptr : &found->second;
}

void UiSystem::Join(Canvas& canvas) {
  canvases_.push_back(canvas);
  canvasesSorted_ = false;
}

void UiSystem::Leave(Canvas& canvas) {
  std::erase_if(canvases_, [&canvas](const Ref<Canvas>& c) { return !c || c.Get() == &canvas; });
  canvasesSorted_ = false;  // the canvases it held may lie open now
}

void UiSystem::Layout() {
  laid_.clear();
  if (!Engine::Running()) return;
  const auto& scenes = Engine::Current().scenes.Loaded();
  auto sceneIndex = [&scenes](const Scene& s) {
    for (size_t i = 0; i < scenes.size(); i++)
      if (scenes[i].get() == &s) return i;
    return scenes.size();
  };
  // The scene count and the scenes' order versions in one number, compared with the last pass so
  // that the sort is skipped while the order stands.
  uint64_t order = scenes.size();
  for (auto& scene : scenes) order += scene->OrderVersion();
  if (!canvasesSorted_ || order != orderSeen_) {
    // Has to come before the sort, whose comparison dereferences each canvas.
    std::erase_if(canvases_, [](const Ref<Canvas>& c) { return !c; });
    // By scene, then as the scene's walk meets them (insertion sort: std::stable_sort warns with this library).
    auto before = [&](Canvas* a, Canvas* b) {
      Scene &sa = a->GetObject().GetScene(), &sb = b->GetObject().GetScene();
      if (&sa != &sb) return sceneIndex(sa) < sceneIndex(sb);
      return sa.Precedes(a->GetObject(), b->GetObject());
    };
    for (size_t i = 1; i < canvases_.size(); i++)
      for (size_t j = i; j > 0 && before(canvases_[j].Get(), canvases_[j - 1].Get()); j--)
        std::swap(canvases_[j], canvases_[j - 1]);
    // Which canvases lie under another changes only with the order.
    for (const Ref<Canvas>& c : canvases_) {
      Object* parent = c->GetObject().Parent();
      c->nested_ = parent && parent->GetInParent<Canvas>();
    }
    canvasesSorted_ = true;
    orderSeen_ = order;
  }
  for (const Ref<Canvas>& c : canvases_) {
    Canvas* canvas = c.Get();
    if (!canvas || !canvas->ActiveAndEnabled() || canvas->Destroying() || canvas->GetObject().Destroying()) continue;
    if (sceneIndex(canvas->GetObject().GetScene()) == scenes.size()) continue;  // a scene still being made
    if (!canvas->nested_) LayOutCanvas(*canvas);
  }
  // By order, and canvases of one order as they were found (std::stable_sort warns with this library).
  for (size_t i = 1; i < laid_.size(); i++)
    for (size_t j = i; j > 0 && laid_[j].order < laid_[j - 1].order; j--) std::swap(laid_[j], laid_[j - 1]);
}

// Finds the canvas's area and its way to clip space, then lays out the tree below. The root is
// handled here and not in Visit, because its rect comes from the screen or its own size and not
// from a parent.
void UiSystem::LayOutCanvas(Canvas& canvas) {
  Laid& laid = laid_.emplace_back();
  laid.canvas = canvas;
  laid.order = canvas.settings.order;
  Object& root = canvas.GetObject();
  RectTransform* rect = root.Get<RectTransform>();
  Rect area;
  if (canvas.settings.space == CanvasSpace::Screen) {
    // Screen pixels divided by the scale are canvas units: 1080 pixels at scale 2 make a canvas
    // 540 wide.
    canvas.scale_ = CanvasScale(screen.size, canvas.settings.scaler);
    canvas.size_ = screen.size / canvas.scale_;
    area = {{0, 0}, canvas.size_};
    laid.toClip = glm::ortho(0.f, canvas.size_.x, canvas.size_.y, 0.f, -1.f, 1.f);
  } else {
    glm::vec2 size = rect ? rect->settings.size : glm::vec2(0), pivot = rect ? rect->settings.pivot : glm::vec2(0.5f);
    canvas.scale_ = 1;
    canvas.size_ = size;
    // The pivot is the origin. A size of 200 by 100 with pivot (0.5, 1) spans -100 to 100 across
    // and -100 to 0 down, so the canvas stands above its anchor point.
    area = {-pivot * size, (1.f - pivot) * size};
    Object& at = canvas.follow ? *canvas.follow : root;
    // The canvas object's own scale sizes it, so a bubble can pop in and grow as the player comes near.
    glm::vec3 u = canvas.settings.unitsPerPixel * root.LocalScale();
    glm::quat turn = canvas.settings.facesCamera ? screen.cameraRotation : at.Rotation();
    // Canvas y runs down and world y up, hence the negative y scale.
    canvas.toWorld_ = glm::translate(glm::mat4(1), at.Position() + canvas.settings.offset) * glm::mat4_cast(turn) *
                      glm::scale(glm::mat4(1), glm::vec3(u.x, -u.y, u.z));
    laid.toClip = screen.camera * canvas.toWorld_;
  }
  if (rect) {
    rect->local_ = rect->canvas_ = area;
    rect->toCanvas_ = {};
  }
  float alpha = 1;
  bool blocks = true;
  if (auto* g = root.Get<CanvasGroup>(); g && g->Enabled()) alpha = g->alpha, blocks = g->blocksPointer;
  laid.nodes.push_back({root, rect, UNCLIPPED, alpha, blocks});
  // Before the children are visited, since it writes the settings they are placed by.
  if (auto* group = root.Get<LayoutGroup>(); group && group->Enabled()) group->Arrange(area.Size());
  for (Object* child : root.Children()) Visit(laid, *child, rect, area, {}, UNCLIPPED, alpha, blocks);
  if (canvas.settings.space == CanvasSpace::World && canvas.settings.facesCamera && !screen.keepOut.empty())
    KeepOutOfHud(canvas, laid);
}

// Shifts a camera-facing world canvas so that what it draws clears the screen's keep-out areas.
// The move is worked out in pixels, then turned into a world translation and written to both
// toWorld_ and toClip, so that hits and drawing follow it alike.
void UiSystem::KeepOutOfHud(Canvas& canvas, Laid& laid) {
  auto toPixels = [this](const glm::mat4& toClip, glm::vec2 at) -> std::optional<glm::vec2> {
    glm::vec4 c = toClip * glm::vec4(at, 0, 1);
    // A point behind the camera has no place on the screen.
    if (c.w <= 0) return std::nullopt;
    return glm::vec2(c.x / c.w + 1, 1 - c.y / c.w) * .5f * screen.size;
  };
  auto point = toPixels(laid.toClip, {0, 0});
  // A canvas whose origin is off the screen stays where it is and is not pulled into view.
  if (!point || glm::any(glm::lessThan(*point, glm::vec2(0))) || glm::any(glm::greaterThan(*point, screen.size))) return;
  // What the canvas draws, on the screen: its own rect may be a generous frame around it.
  Rect shown{glm::vec2(1e9f), glm::vec2(-1e9f)};
  for (const Node& node : laid.nodes) {
    Object* o = node.object.Get();
    RectTransform* r = node.rect.Get();
    if (!o || !r || !o->Get<Graphic>()) continue;
    for (glm::vec2 corner : {r->canvas_.min, r->canvas_.max, glm::vec2(r->canvas_.min.x, r->canvas_.max.y),
                             glm::vec2(r->canvas_.max.x, r->canvas_.min.y)})
      if (auto p = toPixels(laid.toClip, corner)) shown = {glm::min(shown.min, *p), glm::max(shown.max, *p)};
  }
  // No graphic gave a corner, so the inverted starting rect is still there.
  if (shown.min.x > shown.max.x) return;
  // Out of each area the short way that stays on the screen.
  glm::vec2 moved{0};
  for (const Rect& area : screen.keepOut) {
    // Each area is tested against the position that the areas before it left.
    Rect now{shown.min + moved, shown.max + moved};
    if (now.max.x <= area.min.x || now.min.x >= area.max.x || now.max.y <= area.min.y || now.min.y >= area.max.y) continue;
    glm::vec2 best{0};
    float shortest = 1e9f;
    // The four ways out: right, left, down, up. Something shown from x 50 to 150 against an area
    // from 0 to 80 needs 30 to the right or 150 to the left.
    for (glm::vec2 step : {glm::vec2(area.max.x - now.min.x, 0), glm::vec2(area.min.x - now.max.x, 0),
                           glm::vec2(0, area.max.y - now.min.y), glm::vec2(0, area.min.y - now.max.y)}) {
      glm::vec2 lo = now.min + step, hi = now.max + step;
      bool onScreen = lo.x >= 0 && lo.y >= 0 && hi.x <= screen.size.x && hi.y <= screen.size.y;
      float length = glm::length(step);
      if (onScreen && length < shortest) shortest = length, best = step;
    }
    // Still zero when every way out would leave the screen; the canvas then stays over that area.
    moved += best;
  }
  if (moved == glm::vec2(0)) return;
  // Pixels to world units where the canvas stands, along the camera's right and up.
  glm::vec3 at = canvas.toWorld_[3], right = screen.cameraRotation * glm::vec3(1, 0, 0),
            up = screen.cameraRotation * glm::vec3(0, 1, 0);
  auto pixelsOf = [&](glm::vec3 p) -> std::optional<glm::vec2> {
    glm::vec4 c = screen.camera * glm::vec4(p, 1);
    if (c.w <= 0) return std::nullopt;
    return glm::vec2(c.x / c.w + 1, 1 - c.y / c.w) * .5f * screen.size;
  };
  // Projects one world unit along each camera axis to learn how many pixels it covers at this
  // depth.
  auto here = pixelsOf(at), alongRight = pixelsOf(at + right), alongUp = pixelsOf(at + up);
  if (!here || !alongRight || !alongUp) return;
  float perRight = alongRight->x - here->x, perUp = alongUp->y - here->y;  // pixels per world unit
  if (std::abs(perRight) < 1e-4f || std::abs(perUp) < 1e-4f) return;
  // With 50 pixels a unit, 30 pixels to the right become 0.6 units. perUp is negative when up on
  // the screen lowers the pixel y, which turns a downward move into a negative step along up.
  // Multiplying from the left applies the shift in world space, after the canvas's own scale and
  // turn.
  canvas.toWorld_ = glm::translate(glm::mat4(1), right * (moved.x / perRight) + up * (moved.y / perUp)) * canvas.toWorld_;
  laid.toClip = screen.camera * canvas.toWorld_;
}

// Looks the components up again only when the object's component version has changed, sparing six
// lookups per element in each pass.
const RectTransform::Parts& UiSystem::PartsOf(RectTransform& rect) {
  Object& o = rect.GetObject();
  if (rect.partsVersion_ != o.ComponentsVersion()) {
    rect.parts_ = {o.Get<Canvas>(), o.Get<LayoutGroup>(), o.Get<SafeArea>(),
                   o.Get<CanvasGroup>(), o.Get<ScrollView>(), o.Get<RectMask>()};
    rect.partsVersion_ = o.ComponentsVersion();
  }
  return rect.parts_;
}

// Lays out one element and then its children. Clip, alpha and blocks are passed by value, so what
// an element changes reaches its descendants and not its siblings. An object without a rect
// transform ends the walk, along with everything under it.
void UiSystem::Visit(Laid& laid, Object& object, RectTransform* parent, const Rect& parentRect,
                     const Affine2& parentToCanvas, Rect clip, float alpha, bool blocks) {
  if (!object.ActiveSelf() || object.Destroying()) return;
  RectTransform* rect = object.Get<RectTransform>();
  if (!rect) return;  // UI lives under rect transforms only
  const RectTransform::Parts& parts = PartsOf(*rect);
  if (parts.canvas) return;  // a canvas inside a canvas lays itself out
  auto* group = parts.group;
  if (group && !group->Enabled()) group = nullptr;
  if (group && group->settings.fit) {
    // Written back into the settings before the rect is placed, so the new size counts in this
    // pass.
    glm::vec2 needed = group->Needed(rect->settings.size);
    int flow = group->settings.kind == LayoutSettings::Horizontal ? 0 : 1;
    rect->settings.size[flow] = needed[flow];
  }
  // The insets are in pixels: 90 at a canvas scale of 3 keep 30 units clear. The element's own
  // anchors and size play no part here.
  rect->local_ = parts.safeArea ? Rect{parentRect.min + glm::vec2(screen.safeInsets) / laid.canvas->scale_,
                                               parentRect.max - glm::vec2(screen.safeInsets.z, screen.safeInsets.w) / laid.canvas->scale_}
                                        : RectTransform::Place(parentRect, rect->settings);
  glm::vec2 pivotAt = glm::mix(rect->local_.min, rect->local_.max, rect->settings.pivot);
  glm::vec2 scale = rect->scale * rect->pressScale;
  // The offset holds the pivot still: with the pivot at 50 and scale 0.9 it is 5, so 50 stays at
  // 50 while the edges 0 and 100 go to 5 and 95.
  Affine2 own{scale, pivotAt - pivotAt * scale};
  rect->toCanvas_ = parentToCanvas.Then(own);
  rect->canvas_ = rect->toCanvas_.Apply(rect->local_);
  // Alphas multiply down the tree, 0.5 inside 0.5 giving 0.25, and one group that does not block
  // pointers frees everything below it.
  if (auto* g = parts.canvasGroup; g && g->Enabled()) alpha *= g->alpha, blocks = blocks && g->blocksPointer;
  // Stored before the clip narrows: an element's own mask cuts its children, not its own graphics.
  laid.nodes.push_back({object, rect, clip, alpha, blocks});
  auto* scroll = parts.scroll;
  auto* mask = parts.mask;
  if ((scroll && scroll->Enabled()) || (mask && mask->Enabled())) clip = clip.Intersect(rect->canvas_);
  if (group) group->Arrange(rect->local_.Size());
  // Children are laid out in this element's frame: offsets from its rect's top left.
  Affine2 toChildren = rect->toCanvas_.Then({glm::vec2(1), rect->local_.min});
  Rect here{{0, 0}, rect->local_.Size()};
  for (Object* child : object.Children()) Visit(laid, *child, rect, here, toChildren, clip, alpha, blocks);
}

// Maps a screen pixel to canvas units. For a world canvas it casts a ray through the pixel and
// finds where it crosses the canvas's plane, z = 0 in canvas space.
std::optional<glm::vec2> UiSystem::ToCanvas(const Canvas& canvas, glm::vec2 p) const {
  if (canvas.settings.space == CanvasSpace::Screen) return p / canvas.scale_;
  glm::mat4 toClip = screen.camera * canvas.toWorld_;
  glm::mat4 back = glm::inverse(toClip);
  // Pixels to the range -1 to 1, with y turned over because pixels run down.
  glm::vec2 ndc(p.x / screen.size.x * 2 - 1, 1 - p.y / screen.size.y * 2);
  glm::vec4 a = back * glm::vec4(ndc, -1, 1), b = back * glm::vec4(ndc, 1, 1);
  glm::vec3 near = glm::vec3(a) / a.w, far = glm::vec3(b) / b.w;
  if (std::abs(near.z - far.z) < 1e-6f) return std::nullopt;  // the canvas is seen edge on
  // The share of the way from near to far at which z is 0: from 2 to -6 it is 0.25.
  float t = near.z / (near.z - far.z);
  return glm::vec2(near + (far - near) * t);
}

// Goes from the highest canvas order down and from the last node back, so children win over
// parents and later siblings over earlier ones. The first graphic hit ends the search. Objects may
// have gone or been switched off since the layout, so their state is checked again.
UiHit UiSystem::HitAt(glm::vec2 screenPoint) const {
  for (auto laid = laid_.rbegin(); laid != laid_.rend(); ++laid) {
    Canvas* canvas = laid->canvas.Get();
    if (!canvas || !canvas->ActiveAndEnabled()) continue;
    auto at = ToCanvas(*canvas, screenPoint);
    if (!at) continue;
    for (auto node = laid->nodes.rbegin(); node != laid->nodes.rend(); ++node) {
      Object* o = node->object.Get();
      if (!o || !o->ActiveInHierarchy() || !node->blocks || !node->clip.Contains(*at)) continue;
      auto graphics = o->GetAll<Graphic>();
      for (auto g = graphics.rbegin(); g != graphics.rend(); ++g)
        if ((*g)->Enabled() && (*g)->hitTarget && (*g)->Hits(*at)) return {*g, canvas, *at};
    }
  }
  return {};
}

// Climbs from the graphic to the nearest enabled target, so a label on a button presses the
// button. It does not ask whether the target is interactable.
PointerTarget* UiSystem::TargetOf(Graphic* graphic) const {
  for (Object* o = graphic ? &graphic->GetObject() : nullptr; o; o = o->Parent()) {
    for (PointerTarget* t : o->GetAll<PointerTarget>())
      if (t->Enabled()) return t;
    // Tested after the canvas object's own targets, so those still count, but nothing above the
    // canvas does.
    if (o->Get<Canvas>()) break;
  }
  return nullptr;
}

// Takes each pointer through press, moves and release. A pointer with no capture went down outside
// the UI, and its later events are left unclaimed.
void UiSystem::HandlePointers(PointerInput& input) {
  for (PointerEvent& e : input.events) {
    auto held = captures_.find(e.id);
    if (e.phase == PointerEvent::Down) {
      if (held != captures_.end()) {
        // A second press under an id still held means its release never came, so the old target is
        // cancelled first.
        if (auto* t = held->second.target.Get()) t->OnCancel();
        captures_.erase(held);
      }
      if (!e.claimed) Press(e);  // one that a layer over the canvases took is not theirs
      continue;
    }
    if (held == captures_.end()) continue;
    e.claimed = true;
    Capture& c = held->second;
    PointerTarget* target = c.target.Get();
    if (!c.widget) {  // it went down on a plain graphic: the UI keeps it, and nothing more happens
      if (e.phase != PointerEvent::Move) captures_.erase(held);
      continue;
    }
    // The widget or its canvas went away or was switched off during the gesture: the target, if it
    // is still there, hears a cancel in place of a release.
    if (!target || !target->ActiveAndEnabled() || !c.canvas) {
      if (target) target->OnCancel();
      captures_.erase(held);
      continue;
    }
    if (e.phase == PointerEvent::Move) {
      Move(e, c);
      continue;
    }
    target = c.target.Get();  // a move may have handed the pointer to a scroll view
    auto at = ToCanvas(*c.canvas, e.position);
    // Falls back to the press point when the pointer cannot be mapped to the canvas. The over flag
    // tells a widget whether the pointer was let go on it or had slid off.
    PointerAt p{e.id, at.value_or(c.pressed), c.pressed, TargetOf(HitAt(e.position).graphic) == target};
    // Ends the life of c, so p is built before it. The capture is gone by the time the widget's
    // handler runs.
    captures_.erase(held);
    if (e.phase == PointerEvent::Up) target->OnRelease(p);
    else target->OnCancel();
  }
}

void UiSystem::Press(PointerEvent& e) {
  UiHit hit = HitAt(e.position);
  if (!hit.graphic) {
    SetFocus(nullptr);  // a tap elsewhere lets the keyboard go
    return;
  }
  e.claimed = true;
  PointerTarget* target = TargetOf(hit.graphic);
  // Pressing the focused field itself keeps its focus.
  if (focused_ && target != focused_.Get()) SetFocus(nullptr);
  // The last value remembers that there was a widget, as an empty target alone could also mean
  // that it has since been destroyed.
  captures_[e.id] = {target, hit.canvas, hit.at, target != nullptr};
  if (target) target->OnPress({e.id, hit.at, hit.at, true});
}

// Passes a move on, and past the drag threshold may hand the pointer to the nearest enabled,
// interactable scroll view around the target. The old target is cancelled before the new one is
// pressed, so the two do not hold the pointer together. A target that scrolls keeps its pointer.
void UiSystem::Move(PointerEvent& e, Capture& c) {
  auto at = ToCanvas(*c.canvas, e.position);
  if (!at) return;
  PointerTarget* target = c.target.Get();
  // A drag that starts on a button inside a scroll view belongs to the scroll view.
  if (!target->Scrolls() && glm::length(*at - c.pressed) > ScrollSettings::DRAG_THRESHOLD) {
    for (Object* o = target->GetObject().Parent(); o; o = o->Parent()) {
      auto* scroll = o->Get<ScrollView>();
      if (scroll && scroll->ActiveAndEnabled() && scroll->Interactable()) {
        target->OnCancel();
        c.target = *scroll;
        // Given the original press point, so the drag that follows includes the distance already
        // moved.
        scroll->OnPress({e.id, c.pressed, c.pressed, true});
        target = scroll;
        break;
      }
      if (o->Get<Canvas>()) break;
    }
  }
  target->OnDrag({e.id, *at, c.pressed, TargetOf(HitAt(e.position).graphic) == target});
}

// Typed text goes in before the keys of the same call are handled.
void UiSystem::Type(std::string_view text, const std::vector<int>& keys) {
  TextField* field = focused_.Get();
  if (!field || !field->Interactable()) return;
  field->Type(text);
  for (int key : keys) {
    // Enter gives up the focus; with no field focused the remaining keys are dropped.
    if (!focused_) break;
    field->Key(key);
  }
}

bool UiSystem::WantsTextInput() const { return focused_.Get() != nullptr; }
TextField* UiSystem::FocusedField() const { return focused_.Get(); }
void UiSystem::SetFocus(TextField* field) { focused_ = field; }

DrawList UiSystem::Draw() {
  DrawList list;
  list.atlas = font_ ? &font_->Atlas() : nullptr;
  // World canvases go first, the farthest first, so that near bubbles cover far ones; screen canvases over them.
  std::vector<Laid*> order;
  for (Laid& laid : laid_) order.push_back(&laid);
  auto depth = [](const Laid* l) {
    bool world = l->canvas && l->canvas->settings.space == CanvasSpace::World;
    // The clip-space w of the canvas's origin, negated: 20 away sorts as -20, ahead of 5 away at
    // -5. The large value puts screen canvases last, and the stable sort keeps them in layout
    // order.
    return world ? -(l->toClip * glm::vec4(0, 0, 0, 1)).w : 1e30f;
  };
  for (size_t i = 1; i < order.size(); i++)
    for (size_t j = i; j > 0 && depth(order[j]) < depth(order[j - 1]); j--) std::swap(order[j], order[j - 1]);
  for (Laid* laidAt : order) {
    Laid& laid = *laidAt;
    Canvas* canvas = laid.canvas.Get();
    if (!canvas || !canvas->ActiveAndEnabled()) continue;
    DrawLayer& layer = list.layers.emplace_back();
    layer.world = canvas->settings.space == CanvasSpace::World;
    layer.toClip = laid.toClip;
    for (Node& node : laid.nodes) {
      Object* o = node.object.Get();
      RectTransform* rect = node.rect.Get();
      // Checked again because objects may have changed since the layout; fully transparent nodes
      // are left out.
      if (!o || !rect || !o->ActiveInHierarchy() || node.alpha <= 0) continue;
      DrawContext context{*this, layer, *rect, node.alpha, node.clip};
      for (Graphic* g : o->GetAll<Graphic>())
        if (g->Enabled()) g->Draw(context);
    }
  }
  return list;
}

}  // namespace engine
