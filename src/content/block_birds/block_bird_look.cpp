/*
 * Sculpts the bird as a jointed mesh with one of two faces, moves it with four poses that are
 * functions of time, and synthesises its chirp and wing beats. The mesh puts its shapes on the
 * head, wing and tail joints, and the pose functions turn those same joints, so pivots and angles
 * have to be tuned together. BlockBirdMoves wraps the poses in clips and lets the game's triggers
 * choose between them. RegisterBlockBirdSounds renders the two recipes and files them under the
 * ids that the bird's place hands to the game.
 */
#include "content/block_birds/block_bird_look.h"

#include <cmath>
#include <string>

#include "content/models/face.h"
#include "content/models/palette.h"
#include "content/models/recipe_names.h"
#include "engine/animation/clip.h"
#include "engine/audio/synth.h"
#include "engine/mesh/place.h"
#include "game/block_birds/block_bird.h"
#include "game/foundation/audio_fx/sound_managers.h"

namespace content {
namespace {

constexpr float PI = 3.14159265f, TAU = 2 * PI;

// The bird is one round lump that is body and head at once: the face sits high on its front.
const Clay& BirdBody() {
  static const Clay body{{{{0, 0, 0}, {.78f, .74f, .74f}}, {{0, -.22f, .04f}, {.74f, .56f, .7f}}}, .2f};
  return body;
}

// Both repeats a shape mirrored across x, so one eye or cheek is written and two appear. The beak
// lies on the middle line and stays outside it.
void AddFace(Kit& k, const Clay& body, bool happy) {
  const Paint beak{0xFF9A14, 0xFFD83C, .6f};
  if (happy) {
    // Eyes shut in two upturned arcs, the beak open on a pink tongue.
    k.Both([&] {
      k.Decal(body, body.On({.36f, .3f, .88f}, .2f), {0, .1f, .95f, .34f}, 0, Glow(0x3A1C3C), -.45f);
    });
    k.Tube({{{0, .04f, .7f}, .16f}, {{0, .1f, 1.02f}, .03f}}, beak, .8f);
    k.Tube({{{0, -.14f, .7f}, .13f}, {{0, -.24f, .94f}, .03f}}, beak, .8f);
    k.Ball({0, -.05f, .8f}, {.1f, .05f, .1f}, Glow(0xFF6C8C));
  } else {
    k.Both([&] { AddEye(k, body, {.36f, .3f, .88f}, .2f, 0x2A7CE8); });
    k.Tube({{{0, -.02f, .7f}, .17f}, {{0, -.06f, 1.04f}, .03f}}, beak, .8f);
  }
  k.Both([&] { k.Decal(body, body.On({.58f, .02f, .8f}, .14f), {0, 0, 1, .7f}, 5, Glow(0xFF8CA8)); });
}

Model BuildBird(float detail, bool happy) {
  Kit k(detail);
  const Paint coat{0x2F8CF0, 0x62D0FF, .25f}, wing{0x2460D0, 0x48A8FF, .2f}, crest{0xF8467C, 0xFF9CC0, .3f};
  const Paint leg{0xF29A12, 0xFFC83C, .4f};
  // Body and face hang on the Head joint, whose pivot is low at .2, so a turn of the head tips the
  // whole lump from near the feet. The legs are not on this joint and stay planted during a peck.
  k.OnJoint(Head, {0, .2f, 0}, [&] {
    k.At(Place({0, .92f, 0}), [&] {
      const Clay& body = BirdBody();
      // The stain is a distance function, negative inside a ball of radius .5 around the low front
      // of the body: at the ball's centre it gives -.5, and .5 away it reaches 0, the patch's
      // edge.
      k.Sculpt(body, coat).Stain(0xFFF6E0, [](vec3 p) { return glm::distance(p, {0, -.3f, .72f}) - .5f; });
      AddFace(k, body, happy);
      // Three crest feathers from one shape, fanned 24 degrees to either side and leaning back 18.
      for (float a : {-24.f, 0.f, 24.f})
        k.At({0, .66f, .05f}, {-18, 0, a}, 1, [&] {
          k.Tube({{{0, 0, 0}, .09f}, {{0, .22f, .03f}, .1f}, {{0, .38f, -.08f}, .03f}}, crest, .6f);
        });
    });
  });
  k.Both([&] {
    // Joint shapes are placed from the joint's pivot: a stubby wing hanging at the body's side.
    k.OnJoint(WingL, {.7f, 1.25f, -.05f}, [&] {
      k.Ball({.06f, -.18f, 0}, {.16f, .34f, .3f}, wing);
      k.Tube({{{.08f, -.36f, -.12f}, .13f}, {{.16f, -.56f, -.26f}, .03f}}, wing, .5f);
    });
    k.Tube({{{.24f, .3f, .06f}, .06f}, {{.26f, .04f, .1f}, .05f}}, leg);
    // Three toes spread from the point where the leg ends, reaching forward to z .32.
    for (float x : {-.1f, 0.f, .1f}) k.Tube({{{.26f, .04f, .1f}, .05f}, {{.26f + x, .03f, .32f}, .035f}}, leg);
  });
  k.OnJoint(Tail, {0, .85f, -.62f}, [&] {
    for (float x : {-.16f, 0.f, .16f})
      k.Tube({{{0, 0, 0}, .12f}, {{x, .14f, -.3f}, .14f}, {{x * 1.4f, .3f, -.48f}, .04f}}, wing, .35f);
  });
  return k.Done();
}

glm::quat Euler(float x, float y, float z) { return glm::quat(glm::radians(glm::vec3(x, y, z))); }

// Breathing and a curious look from side to side.
constexpr float IDLE_TIME = 2.4f;
void Idle(float t, Pose& p) {
  float w = std::sin(TAU * t / IDLE_TIME);
  p[Root].scale = {1 + .02f * w, 1 - .025f * w, 1 + .02f * w};
  // The second sine is 0 at both ends of the loop, so the head starts and ends upright and the
  // loop shows no jump. Between them the tilt grows and fades: about 2.3 degrees at .3 s, -5.5 at
  // .9 s, 5.5 at 1.5 s and -2.3 at 2.1 s.
  p[Head].rotation = Euler(0, 0, 6 * std::sin(TAU * t / IDLE_TIME * 2) * std::sin(PI * t / IDLE_TIME));
  p[Tail].rotation = Euler(8 * w, 0, 0);
}

// A peck at what lands in front of it, wings flicking.
constexpr float EAT_TIME = .45f;
void Eat(float t, Pose& p) {
  // The clamp holds the rest pose once the time is up. The dip is deepest halfway, at .225 s: head
  // 22 degrees down, body 1.06 wide and .92 tall.
  float f = std::clamp(t / EAT_TIME, 0.f, 1.f), dip = std::sin(PI * f);
  p[Head].rotation = Euler(22 * dip, 0, 0);
  p[WingL].rotation = Euler(0, 0, 25 * dip);
  p[WingR].rotation = Euler(0, 0, -25 * dip);
  p[Root].scale = {1 + .06f * dip, 1 - .08f * dip, 1 + .06f * dip};
}

// Hops on the spot, wings up.
constexpr float HAPPY_TIME = .5f;
void Happy(float t, Pose& p) {
  // air is 0 on the ground and 1 at the top of the hop. On the ground the body is squashed to .9
  // tall and 1.08 wide; at the top, .25 s in, it is .45 up and stretched to 1.06 tall.
  float f = std::fmod(t, HAPPY_TIME) / HAPPY_TIME, air = std::sin(PI * f);
  p[Root].offset.y = .45f * air;
  p[Root].scale = glm::vec3(1 + .08f * (1 - air), 1 - .1f * (1 - air) + .06f * air, 1 + .08f * (1 - air));
  p[WingL].rotation = Euler(0, 0, 55 * air);
  p[WingR].rotation = Euler(0, 0, -55 * air);
  p[Head].rotation = Euler(-12 * air, 0, 0);
}

// Big quick wing beats, the body tipped forward into the flight.
constexpr float FLY_TIME = .28f;
// The body bobs by .08 and tips forward, but the pose holds no travel, so the way to the fly-away
// point has to come from moving the object. The wings take opposite signs because they mirror each
// other.
void Fly(float t, Pose& p) {
  float beat = std::sin(TAU * t / FLY_TIME);
  p[WingL].rotation = Euler(0, 0, 70 * beat);
  p[WingR].rotation = Euler(0, 0, -70 * beat);
  p[Root].rotation = Euler(14, 0, 0);
  p[Root].offset.y = .08f * beat;
  p[Tail].rotation = Euler(-12, 0, 0);
}

engine::SoundRecipe Chirp() {
  // Two bright whistles sweeping up, a wobble in each: a small bird pleased with its food.
  engine::SoundRecipe r;
  // The second whistle starts .09 s after the first and lies higher: 2600 to 3800, against 2300 to
  // 3600.
  for (int i = 0; i < 2; i++)
    r.layers.push_back({.wave = engine::Wave::Sine, .frequency = 2300.f + 300 * i, .frequencyEnd = 3600.f + 200 * i,
                        .volume = .32f, .start = .09f * i, .hold = .05f,
                        .envelope = {.attack = .006f, .decay = .03f, .sustain = .6f, .release = .03f},
                        .lowPass = 6000, .vibratoRate = 38, .vibratoDepth = 1.2f});
  return r;
}

engine::SoundRecipe Flap() {
  // Three soft wing beats, air pushed down, and a rising whoosh as the bird leaves.
  engine::SoundRecipe r;
  // The beats start at 0, .16 and .32 s, with a seed of their own so that their noise differs; the
  // whoosh comes in at .4 s.
  for (int i = 0; i < 3; i++)
    r.layers.push_back({.wave = engine::Wave::Noise, .frequency = 0, .volume = .9f, .start = .16f * i, .hold = .04f,
                        .envelope = {.attack = .01f, .decay = .05f, .sustain = .3f, .release = .06f},
                        .lowPass = 900, .highPass = 120, .seed = 211u + i});
  r.layers.push_back({.wave = engine::Wave::Noise, .frequency = 0, .volume = .7f, .volumeEnd = 0, .start = .4f,
                      .hold = .35f, .envelope = {.attack = .12f, .decay = .1f, .sustain = .8f, .release = .2f},
                      .lowPass = 400, .lowPassEnd = 2800, .highPass = 150, .seed = 223});
  return r;
}

}  // namespace

engine::Model BuildBlockBird(float detail, bool happy) { return BuildBird(detail, happy); }

std::shared_ptr<const engine::AnimatorController> BlockBirdMoves() {
  // Built on the first call and shared by all birds from then on, hence const.
  static const auto moves = [] {
    using tollmere::BlockBird;
    auto c = std::make_shared<engine::AnimatorController>();
    // The trigger names come from the game's BlockBird, so the conditions below and the code that
    // fires them can't drift apart.
    for (const char* trigger : {BlockBird::EAT, BlockBird::HAPPY, BlockBird::FLY})
      c->parameters.push_back({.name = trigger, .type = engine::ParameterType::Trigger});
    engine::Layer base{.name = "Base"};
    base.states.push_back({.name = "Idle", .clip = engine::Clip::FromFunction(IDLE_TIME, true, Idle)});
    base.states.push_back({.name = "Chirp", .clip = engine::Clip::FromFunction(EAT_TIME, false, Eat)});
    base.states.push_back({.name = "Happy", .clip = engine::Clip::FromFunction(HAPPY_TIME, true, Happy)});
    base.states.push_back({.name = "FlyAway", .clip = engine::Clip::FromFunction(FLY_TIME, true, Fly)});
    base.transitions.push_back(
        {.from = engine::ANY_STATE, .to = "Chirp", .when = {{.parameter = BlockBird::EAT}}, .duration = .05f});
    // The peck is the one state that leaves by itself, when its clip has run out. Happy and
    // FlyAway loop until another trigger takes over.
    base.transitions.push_back({.from = "Chirp", .to = "Idle", .exitTime = 1, .duration = .1f});
    base.transitions.push_back(
        {.from = engine::ANY_STATE, .to = "Happy", .when = {{.parameter = BlockBird::HAPPY}}, .duration = .1f});
    base.transitions.push_back(
        {.from = engine::ANY_STATE, .to = "FlyAway", .when = {{.parameter = BlockBird::FLY}}, .duration = .1f});
    c->layers.push_back(std::move(base));
    return c;
  }();
  return moves;
}

void RegisterBlockBirdSounds(engine::Resources& resources) {
  // Sounds and names are matched by index, so keep both lists in the same order. The clips are
  // rendered right here, which is why these two need no later filling.
  const std::pair<int, engine::SoundRecipe> sounds[] = {{Sfx::BIRD_CHIRP, Chirp()}, {Sfx::BIRD_FLY, Flap()}};
  const char* names[] = {"bird_chirp", "bird_fly"};
  for (int i = 0; i < 2; i++)
    resources.Add(std::string(tollmere::SFX_FOLDER) + "/" + names[i] + "_" + std::to_string(sounds[i].first),
                  std::make_shared<tollmere::SFXObject>(
                      tollmere::SFXObject{.id = sounds[i].first, .clip = engine::RenderClip(sounds[i].second)}));
}

}  // namespace content
