/*
 * Ages, moves and retires particles, then spawns new ones with a seeded dice. Update passes game
 * time to Simulate, which works out how many particles the bursts and the rate call for; Emit
 * makes them through Spawn, where the limit is kept. Bursts must stay sorted by time, since
 * nextBurst_ walks them forward once a cycle.
 */
#include "engine/render/particle_system.h"

#include <glm/gtc/constants.hpp>

#include "engine/core/object.h"
#include "engine/core/time.h"
#include "engine/render/render_world.h"

namespace engine {

static void SortBursts(ParticleSettings& s) {
  std::sort(s.bursts.begin(), s.bursts.end(), [](const Burst& a, const Burst& b) { return a.time < b.time; });
}

// The seed is read from settings_, as the argument has been moved from; that needs settings_
// declared before dice_.
ParticleSystem::ParticleSystem(ParticleSettings settings) : settings_(std::move(settings)), dice_(settings_.seed) {
  SortBursts(settings_);
}

void ParticleSystem::SetSettings(ParticleSettings settings) {
  settings_ = std::move(settings);
  SortBursts(settings_);
  if (particles_.size() > size_t(std::max(settings_.maxParticles, 0))) particles_.resize(settings_.maxParticles);
}

void ParticleSystem::Play() {
  playing_ = true;
  cycleTime_ = owed_ = 0;
  nextBurst_ = 0;
}

void ParticleSystem::Stop(bool clear) {
  playing_ = false;
  if (clear) particles_.clear();
}

void ParticleSystem::Emit(int count) {
  for (int i = 0; i < count; i++) Spawn();
}

void ParticleSystem::Simulate(float seconds) {
  if (seconds <= 0) return;
  // Held at 0, or a long step would turn particles round: drag 5 over .5 s gives 1 - 2.5.
  float keep = std::max(0.f, 1 - settings_.drag * seconds);
  for (auto& p : particles_) {
    p.age += seconds;
    p.velocity = (p.velocity + settings_.gravity * seconds) * keep;
    p.position += p.velocity * seconds;
    p.angle += p.spin * seconds;
  }
  // Removing the dead before emitting frees their room under maxParticles; newborns first move in
  // the next step.
  std::erase_if(particles_, [](const Particle& p) { return p.age >= p.lifetime; });
  if (!playing_) return;

  // Bursts fire as the cycle passes their time; a looping cycle wraps round and fires them again.
  const auto& bursts = settings_.bursts;
  // With duration 1, cycleTime_ .9 and a step of .3, the first pass covers .1 and the second .2 of
  // the next cycle, so `active` is .3.
  float remaining = seconds, active = 0;
  while (true) {
    float end = cycleTime_ + remaining, stop = std::min(end, settings_.duration);
    for (; nextBurst_ < bursts.size() && bursts[nextBurst_].time < stop; nextBurst_++) Emit(bursts[nextBurst_].count);
    active += stop - cycleTime_;
    if (end < settings_.duration) {
      cycleTime_ = end;
      break;
    }
    // A duration of 0 must end here even when looping, as `remaining` would never shrink.
    if (!settings_.looping || settings_.duration <= 0) {
      cycleTime_ = settings_.duration;
      playing_ = false;
      break;
    }
    remaining = end - settings_.duration;
    cycleTime_ = 0;
    nextBurst_ = 0;
  }
  // The fraction carries over: rate 10 over .125 s owes 1.25, so one is emitted and .25 kept.
  owed_ += settings_.rate * active;
  int due = static_cast<int>(owed_);
  owed_ -= due;
  Emit(due);
}

void ParticleSystem::Spawn() {
  if (particles_.size() >= size_t(std::max(settings_.maxParticles, 0))) return;
  // An even height and an even angle spread directions evenly over the sphere, without crowding at
  // the poles.
  auto unit = [this] {
    float z = dice_.Range(-1.f, 1.f), a = dice_.Range(0.f, glm::two_pi<float>()), r = std::sqrt(1 - z * z);
    return glm::vec3(r * std::cos(a), z, r * std::sin(a));
  };
  glm::vec3 offset{0}, direction{0, 1, 0};
  const float radius = settings_.radius;
  switch (settings_.shape) {
    case ParticleShape::Point: direction = unit(); break;
    case ParticleShape::Sphere:
      direction = unit();
      // The cube root fills the volume evenly: a roll of .125 lands at half the radius, which
      // encloses an eighth of the ball.
      offset = direction * radius * std::cbrt(dice_.Value());
      break;
    case ParticleShape::Hemisphere:
      direction = unit();
      direction.y = std::abs(direction.y);
      offset = direction * radius * std::cbrt(dice_.Value());
      break;
    case ParticleShape::Cone: {
      // `out` sets both place and lean, so a particle at the rim tilts by the full coneAngle and
      // one in the middle goes straight up.
      float a = dice_.Range(0.f, glm::two_pi<float>()), out = std::sqrt(dice_.Value());
      float tilt = glm::radians(settings_.coneAngle) * out;
      glm::vec3 across{std::cos(a), 0, std::sin(a)};
      direction = glm::vec3(0, std::cos(tilt), 0) + across * std::sin(tilt);
      offset = across * radius * out;
      break;
    }
    case ParticleShape::Circle: {
      float a = dice_.Range(0.f, glm::two_pi<float>());
      direction = {std::cos(a), 0, std::sin(a)};
      offset = direction * radius * std::sqrt(dice_.Value());
      break;
    }
    case ParticleShape::Box:
      offset = glm::vec3(dice_.Range(-1.f, 1.f), dice_.Range(-1.f, 1.f), dice_.Range(-1.f, 1.f)) * settings_.box;
      break;
  }
  Particle p;
  // Kept above 0, as LifeFraction divides by it.
  p.lifetime = std::max(Roll(settings_.lifetime), 1e-3f);
  p.size = Roll(settings_.size);
  p.spin = Roll(settings_.spin);
  p.angle = Roll(settings_.startAngle);
  glm::vec3 velocity = direction * Roll(settings_.speed);
  // World particles take the object's pose once, at birth; local ones stay in its space until
  // WorldPosition is asked.
  if (settings_.space == ParticleSpace::World) {
    const Object& o = GetObject();
    p.position = o.TransformPoint(offset);
    p.velocity = o.Rotation() * velocity;
  } else {
    p.position = offset;
    p.velocity = velocity;
  }
  particles_.push_back(p);
}

glm::vec3 ParticleSystem::WorldPosition(const Particle& p) const {
  return settings_.space == ParticleSpace::World ? p.position : GetObject().TransformPoint(p.position);
}

static float LifeFraction(const Particle& p) { return std::clamp(p.age / p.lifetime, 0.f, 1.f); }

float ParticleSystem::SizeOf(const Particle& p) const {
  return p.size * glm::mix(1.f, settings_.endSize, LifeFraction(p));
}

glm::vec4 ParticleSystem::ColourOf(const Particle& p) const {
  return glm::mix(settings_.startColour, settings_.endColour, LifeFraction(p));
}

void ParticleSystem::OnEnable() {
  RenderWorld::Of().particles_.Join(*this, place_);
  if (settings_.playOnEnable) Play();
}

void ParticleSystem::OnDisable() {
  RenderWorld::Of().particles_.Leave(place_);
  Stop(true);
}

void ParticleSystem::Update() { Simulate(Time::Delta()); }

}  // namespace engine
