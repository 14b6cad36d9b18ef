#pragma once
// A canvas: the root of a tree of UI elements. A screen canvas covers the screen through its scaler; a world canvas
// hangs at an object (a bubble above a work place), faces the camera and is drawn in the world.
#include "engine/core/object.h"
#include "engine/ui/canvas_scaler.h"

namespace engine {

enum class CanvasSpace { Screen, World };

struct CanvasSettings {
  CanvasSpace space = CanvasSpace::Screen;
  int order = 0;                  // higher draws later and is hit first
  ScalerSettings scaler;          // screen canvases
  float unitsPerPixel = 1 / 40.f; // world canvases: world units per canvas unit
  glm::vec3 offset{0};            // world canvases: from the followed object, in world units
  bool facesCamera = true;        // world canvases: turn to the camera (bubbles), or keep the object's turn (marks on the ground)
};

class Canvas : public Component {
 public:
  explicit Canvas(CanvasSettings settings = {}) : settings(settings) {}
  CanvasSettings settings;
  // A world canvas stands at this object (or at its own object when unset).
  Ref<Object> follow;

  // Filled in by the layout pass.
  float Scale() const { return scale_; }                // screen canvases: pixels per canvas unit
  glm::vec2 Size() const { return size_; }              // canvas units
  const glm::mat4& ToWorld() const { return toWorld_; } // world canvases: canvas units to world

  // The UI system lays out the canvases that are live, so it is told when one comes and goes.
  void OnEnable() override;
  void OnDisable() override;

 private:
  friend class UiSystem;
  float scale_ = 1;
  glm::vec2 size_{0};
  glm::mat4 toWorld_{1};
  bool nested_ = false;  // under another canvas, which lays it out; known since the canvases were last sorted
};

}  // namespace engine
