/*
 * Maps a world and an alpha level to the image and text that announce what the level brings. The
 * table is read once, at construction, into one image map per work place reward and a single clear
 * image, then checked against the reveal and expansion tables. Queries ask the other databases
 * what the level brings, pick the image and, if wanted, build its icon. Those databases are held
 * by pointer, so they must outlive this one.
 */
#include "game/foundation/data/level_up_reward_database.h"

#include "engine/core/engine.h"
#include "engine/core/resources.h"
#include "game/foundation/data/table_columns.h"
#include "game/foundation/data/work_place_kind_cell.h"

namespace tollmere {
namespace {

// Matches exactly, case included; other text gives nullopt, and Read reports and skips the row.
std::optional<LevelUpRewardType> RewardTypeNamed(std::string_view name) {
  if (name == "Reveal") return LevelUpRewardType::Reveal;
  if (name == "Expand") return LevelUpRewardType::Expand;
  if (name == "Clear") return LevelUpRewardType::Clear;
  if (name == "Expand_Transport") return LevelUpRewardType::Expand_Transport;
  return std::nullopt;
}

}  // namespace

AlphaDragonLevelUpRewardDatabase::AlphaDragonLevelUpRewardDatabase()
    : workPlaces_(DatabaseCenter::Get<DragonWorkPlaceDatabase>()),
      reveals_(DatabaseCenter::Get<DragonWorkPlaceRevealDatabase>()),
      alpha_(DatabaseCenter::Get<AlphaDragonDatabase>()) {
  // Comes after the pointers are set, because Read ends with a check that follows reveals_ and
  // workPlaces_.
  Read(ReadResource(TABLE));
}

AlphaDragonLevelUpRewardDatabase::AlphaDragonLevelUpRewardDatabase(DragonWorkPlaceDatabase& workPlaces,
                                                                   DragonWorkPlaceRevealDatabase& reveals,
                                                                   AlphaDragonDatabase& alpha,
                                                                   const std::vector<Row>& rows)
    : workPlaces_(&workPlaces), reveals_(&reveals), alpha_(&alpha) {
  Read(rows);
}

void AlphaDragonLevelUpRewardDatabase::Read(const std::vector<Row>& rows) {
  for (const Row& row : rows) {
    auto typeText = columns::Text(row, "reward_type", TABLE);
    auto prefab = columns::Text(row, "prefab_path", TABLE);
    auto term = columns::Text(row, "text_term", TABLE);
    if (!typeText || !prefab || !term) continue;
    auto type = RewardTypeNamed(*typeText);
    if (!type) {
      const Cell* cell = row.Find("reward_type");
      engine::Log::Error("{}: line {}, column {}: 'reward_type' names no reward: '{}'", TABLE, cell->line,
                         cell->column, *typeText);
      continue;
    }
    LevelUpRewardImage image{*prefab, *term};
    // The clear belongs to no work place, so its row is finished before workplace_type is read and
    // that cell may stay empty. A second Clear row replaces the first.
    if (*type == LevelUpRewardType::Clear) {
      clearImage_ = image;
      continue;
    }
    auto kind = KindNameCell(row, "workplace_type", TABLE);
    if (!kind) continue;
    // Clear rows have already been dealt with, so the last branch can only mean Expand_Transport.
    auto& images = *type == LevelUpRewardType::Reveal   ? revealImages_
                   : *type == LevelUpRewardType::Expand ? expandImages_
                                                        : expandTransportImages_;
    images[*kind] = image;
  }
  CheckEveryKindHasAnImage();
}

// Every kind the reveal and expansion tables name needs its image, and the clear needs one.
void AlphaDragonLevelUpRewardDatabase::CheckEveryKindHasAnImage() const {
  auto need = [](const std::map<DragonWorkPlaceType, LevelUpRewardImage>& images, DragonWorkPlaceType kind,
                 std::string_view rewardType, int world, int level) {
    if (!images.contains(kind))
      engine::Log::Error("{}: no {} image for {}, which world {} level {} needs", TABLE, rewardType, KindName(kind),
                         world, level);
  };
  // Only the first revealed kind is ever shown, so the others need no image. GetLevelUpRewardImage
  // also takes the front one; keep the two in step.
  for (auto& [world, levels] : reveals_->Reveals())
    for (auto& [level, kinds] : levels)
      if (!kinds.empty()) need(revealImages_, kinds.front(), "Reveal", world, level);
  for (auto& [world, levels] : workPlaces_->Expansions())
    for (auto& [level, expand] : levels)
      if (expand.workPlaceType != DragonWorkPlaceType::None)
        need(expand.isTransport ? expandTransportImages_ : expandImages_, expand.workPlaceType,
             expand.isTransport ? "Expand_Transport" : "Expand", world, level);
  if (!clearImage_) engine::Log::Error("{}: no Clear image", TABLE);
}

// The first source that applies decides, even when its image is missing: a level that reveals a
// kind without an image gives nullopt and does not go on to the expansion or the clear.
std::optional<LevelUpRewardImage> AlphaDragonLevelUpRewardDatabase::GetLevelUpRewardImage(int world,
                                                                                         int level) const {
  auto find = [](const std::map<DragonWorkPlaceType, LevelUpRewardImage>& images,
                 DragonWorkPlaceType kind) -> std::optional<LevelUpRewardImage> {
    auto it = images.find(kind);
    if (it == images.end()) return std::nullopt;
    return it->second;
  };
  if (auto* kinds = reveals_->GetRevealedWorkPlaceType(world, level); kinds && !kinds->empty())
    return find(revealImages_, kinds->front());
  if (auto kind = workPlaces_->GetLevelExpansionData(world, level); kind != DragonWorkPlaceType::None)
    return find(workPlaces_->IsLevelExpansionTransport(world, level) ? expandTransportImages_ : expandImages_, kind);
  // Reached only when the level neither reveals nor expands, so a last level with an expansion
  // shows the expansion.
  if (level == alpha_->GetWorldAlphaDragonData(world).levelMax) return clearImage_;
  return std::nullopt;
}

LevelUpReward AlphaDragonLevelUpRewardDatabase::GetLevelUpRewardResources(int world, int level,
                                                                          engine::Object* parent) const {
  auto image = GetLevelUpRewardImage(world, level);
  if (!image) return {};
  // ICON_FOLDER ends in a slash, so a prefabPath of "Slot" gives "UI/LevelUpRewardIcon/Slot".
  std::string path = std::string(ICON_FOLDER) + image->prefabPath;
  const engine::Template* icon = engine::Engine::Current().Service<engine::Resources>().LoadTemplate(path);
  if (!icon) {
    engine::Log::Error("{}: no such icon", path);
    // The text survives a missing icon, so a null icon does not imply an empty textTerm.
    return {nullptr, image->textTerm};
  }
  return {&engine::Instantiate(*icon, parent), image->textTerm};
}

}  // namespace tollmere
