#pragma once
// Everyone who is not a dragon: the player with the axe, the merchant, pigs, invaders and the big bird.
#include "engine/mesh/kit.h"

namespace content {

engine::Model BuildPlayer(float detail);
engine::Model BuildPlayer(float detail, bool holdsAxe);  // empty-handed, for a figure whose gear is its own
engine::Model BuildPlayer(float detail, bool holdsAxe, bool wearsHelmet);  // bare-headed, for one that wears a hat
void AddPlayerHelmet(engine::Kit& k);  // the player's helmet about the centre of the head
engine::Model BuildMerchant(float detail);
engine::Model BuildPig(float detail);
engine::Model BuildInvader(float detail);
engine::Model BuildBird(float detail);

void AddPig(engine::Kit& k);  // a pig standing on the origin, facing +z

}  // namespace content
