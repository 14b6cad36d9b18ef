/*
 * Hands the shared collect tutorial the pond's id, its work place type and fish as the goods.
 */
#include "game/tutorials/island4_tutorials.h"

#include "game/foundation/data/collectable_database.h"

namespace tollmere {

CollectTutorial_Pond::CollectTutorial_Pond() : CollectTutorial(ID, DragonWorkPlaceType::Pond, Goods::FISH) {}

}  // namespace tollmere
