#pragma once
// Procedural clips: poses as functions of time in seconds, to be played as looping or one-shot clips.
// Each has the shape fn(float t, Pose&) and the length it was written for; loops end where they start,
// one-shots end at rest so the next clip starts clean.
#include "engine/mesh/model.h"

namespace content::clips {

constexpr float IDLE_SECONDS = 3, WALK_SECONDS = .8f, RUN_SECONDS = .5f, FLAP_SECONDS = .6f;  // loops
constexpr float HOP_SECONDS = .7f, SQUASH_SECONDS = .4f, SWING_SECONDS = .6f, ROAR_SECONDS = 1.2f;  // one-shots

void Idle(float t, engine::Pose& pose);    // breathing, a lazy tail
void Walk(float t, engine::Pose& pose);
void Run(float t, engine::Pose& pose);
void Flap(float t, engine::Pose& pose);    // wings beat, the body bobs with them
void Hop(float t, engine::Pose& pose);     // up, and squashed on landing
void Squash(float t, engine::Pose& pose);  // squash then stretch, as when something lands in a stack
void Swing(float t, engine::Pose& pose);   // the right arm brings the axe down; the blow lands at the middle
void Roar(float t, engine::Pose& pose);    // head back, wings wide, swelling

// Eggs. At rest one rocks now and then, so it reads as alive; hatching, a wobble grows, it swells, and bursts at
// the end.
constexpr float EGG_REST_SECONDS = 3, EGG_HATCH_SECONDS = 2;
void EggRest(float t, engine::Pose& pose);
void EggHatching(float t, engine::Pose& pose);

// The moment in a one-shot that the game waits for (the blow, the landing, the roar's peak).
constexpr float SWING_HIT = SWING_SECONDS / 2, HOP_LANDING = HOP_SECONDS * .75f, ROAR_PEAK = ROAR_SECONDS / 2;

// Heads tip back towards the camera, or it would see only scalps: layered over any clip.
constexpr float HEAD_TIP = 22, PIG_HEAD_TIP = 14;
void TipHead(engine::Pose& pose, float degrees);

// The same turn seen in the mirror across x = 0: how a left joint's pose becomes its right.
engine::JointPose Mirrored(const engine::JointPose& left);

}  // namespace content::clips
