#pragma once
// Particles simulated on the CPU: a steady rate and timed bursts from a shape, each particle living a while,
// changing size and colour over its life, pulled by gravity, in world space or following its object.
#include <vector>
#include <glm/glm.hpp>

#include "engine/core/component.h"
#include "engine/core/random.h"
#include "engine/render/roster.h"

namespace engine {

enum class ParticleShape { Point, Sphere, Hemisphere, Cone, Circle, Box };
enum class ParticleSpace { World, Local };
enum class ParticleSprite { Dot, Puff, Heart, Spark, Leaf, Flame, Drop };

struct FloatRange {
  float lo = 1, hi = 1;
};

struct Burst {
  float time = 0;  // seconds into each cycle
  int count = 1;
};

struct ParticleSettings {
  float duration = 1;       // one cycle, in seconds
  bool looping = true;
  bool playOnEnable = true;
  float rate = 10;          // particles a second while playing
  std::vector<Burst> bursts;
  FloatRange lifetime{1, 1};
  FloatRange speed{1, 1};
  FloatRange size{.3f, .3f};   // at birth
  float endSize = 1;           // size at death, as a fraction of the size at birth
  FloatRange startAngle{0, 0};  // degrees; hearts and flames stand upright, glints and leaves may not
  FloatRange spin{0, 0};        // degrees a second
  glm::vec4 startColour{1};
  glm::vec4 endColour{1, 1, 1, 0};
  glm::vec3 gravity{0};
  float drag = 0;              // fraction of speed lost a second
  ParticleShape shape = ParticleShape::Point;
  float radius = .5f;          // sphere, hemisphere, circle and the cone's mouth
  float coneAngle = 25;        // degrees off the object's up axis
  glm::vec3 box{.5f};          // half sizes
  ParticleSpace space = ParticleSpace::World;
  ParticleSprite sprite = ParticleSprite::Dot;
  int maxParticles = 200;
  uint64_t seed = 1;           // each system throws its own dice, so effects never shift the game's chance
};

struct Particle {
  glm::vec3 position, velocity;  // world units, in the system's space
  float age = 0, lifetime = 1, size = 1, angle = 0, spin = 0;
};

class ParticleSystem : public Component {
 public:
  explicit ParticleSystem(ParticleSettings settings = {});

  const ParticleSettings& Settings() const { return settings_; }
  void SetSettings(ParticleSettings settings);

  void Play();
  // Stops emitting; the living particles finish their lives unless `clear`.
  void Stop(bool clear = false);
  bool Playing() const { return playing_; }
  void Emit(int count);
  // Advances the simulation; the engine does this in Update with game time.
  void Simulate(float seconds);

  const std::vector<Particle>& Particles() const { return particles_; }
  size_t Count() const { return particles_.size(); }
  // What a particle looks like now: its place in the world, size and colour.
  glm::vec3 WorldPosition(const Particle& p) const;
  float SizeOf(const Particle& p) const;
  glm::vec4 ColourOf(const Particle& p) const;
  // Whether it has nothing left to show: stopped (or its single cycle over) and every particle dead.
  bool Finished() const { return !playing_ && particles_.empty(); }

  void OnEnable() override;
  void OnDisable() override;
  void Update() override;

 private:
  void Spawn();
  float Roll(FloatRange r) { return r.lo == r.hi ? r.lo : dice_.Range(r.lo, r.hi); }

  ParticleSettings settings_;
  std::vector<Particle> particles_;
  Random dice_;
  float cycleTime_ = 0, owed_ = 0;  // seconds into the cycle; fractional particles owed by the rate
  size_t nextBurst_ = 0;
  bool playing_ = false;
  RosterPlace place_;
};

}  // namespace engine
