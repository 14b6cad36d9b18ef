#pragma once
// Everything there is to draw, as flat lists: renderers join while they are active and enabled and leave when
// they are switched off or destroyed, so drawing never walks the scene tree. One per engine, as a service.
#include <memory>

#include "engine/render/ground_map.h"
#include "engine/render/render_settings.h"
#include "engine/render/roster.h"

namespace engine {

class MeshRenderer;
class Camera;
class ParticleSystem;
class TrailRenderer;
class LineRenderer;

class RenderWorld {
 public:
  static RenderWorld& Of();  // the running engine's

  RenderSettings settings;
  std::shared_ptr<const GroundMap> ground;  // none: the grass is plain and the sea deep

  const Roster<MeshRenderer>& Meshes() const { return meshes_; }
  const Roster<Camera>& Cameras() const { return cameras_; }
  const Roster<ParticleSystem>& Particles() const { return particles_; }
  const Roster<TrailRenderer>& Trails() const { return trails_; }
  const Roster<LineRenderer>& Lines() const { return lines_; }
  // The camera that draws to the screen: the one of highest priority without a target texture.
  Camera* MainCamera() const;

 private:
  friend class MeshRenderer;
  friend class Camera;
  friend class ParticleSystem;
  friend class TrailRenderer;
  friend class LineRenderer;
  Roster<MeshRenderer> meshes_;
  Roster<Camera> cameras_;
  Roster<ParticleSystem> particles_;
  Roster<TrailRenderer> trails_;
  Roster<LineRenderer> lines_;
};

}  // namespace engine
