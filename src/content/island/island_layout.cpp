/*
 * Turns the text of a JSON scene into an IslandLayout, or into one message that names the file,
 * the spot in it and the trouble. ParseIslandLayout drives a Reader whose methods return true to
 * go on and false to stop; chained with &&, they end at the first misfit, whose text waits in the
 * Reader's error. An absent optional key counts as success and leaves the caller's value as it
 * was. The layout is put in the result only after all steps have passed, so a half-read one never
 * gets out. ReadIslandLayout adds only the loading of the file.
 */
#include "content/island/island_layout.h"

#include <array>
#include <cmath>
#include <limits>
#include <fmt/format.h>
#include <fstream>
#include <sstream>

#include "engine/storage/json.h"

namespace content {
namespace {

// The position carries the meaning: PropNamed casts the index found here to Prop and Name indexes
// by the enum's value, so the order has to follow the enum. "Pine" stands at 1 and becomes the
// prop with value 1.
constexpr std::array<std::string_view, PROP_COUNT> PROP_NAMES = {
    "FruitTree", "Pine", "Bush", "Rock", "Crate", "Barrel", "Nest", "Hatchery", "Pen",
    "Barn", "Grill", "Jetty", "Ship", "Marker", "Flowers", "PondDressing", "FruitBed", "Heart"};
// Same rule as above, for Good: "Roast" is found at 2 and cast to the good with value 2.
constexpr std::array<std::string_view, GOOD_COUNT> GOOD_NAMES = {"Fruit", "Piglet", "Roast", "Fish",
                                                                 "FrozenFish", "Essence", "Egg", "Gem"};

constexpr int64_t MOST_OF_A_KIND = 999;  // places of one kind on an island
constexpr int64_t MOST_FLOWERS = 5000;

// Reads one layout, remembering the first thing that does not fit and where it was.
class Reader {
 public:
  std::string error;

  // Returns false in all cases, so a check can report and stop in one return statement. Later
  // calls leave the first message standing.
  bool Fail(const std::string& where, const std::string& what) {
    if (error.empty()) error = where.empty() ? what : fmt::format("{}: {}", where, what);
    return false;
  }
  bool Number(const engine::Json& j, const std::string& where, float& out) {
    if (!j.IsNumber()) return Fail(where, "should be a number");
    // The test is a negated <= so that NaN, which fails such comparisons, is refused along with
    // infinity and doubles too large for a float, such as 1e39.
    if (!(std::fabs(j.AsDouble()) <= std::numeric_limits<float>::max())) return Fail(where, "is out of range");
    out = j.AsFloat();
    return true;
  }
  // A count or an index, kept to what the builders can make on a phone.
  bool Whole(const engine::Json& parent, std::string_view key, const std::string& where, int64_t lowest,
             int64_t highest, int64_t& out) {
    if (!parent.Has(key)) return true;
    const engine::Json& j = parent[key];
    std::string at = where.empty() ? std::string(key) : fmt::format("{}.{}", where, key);
    double x = j.AsDouble(std::nan(""));
    // The range is tested before the value is cast, so the cast to int64_t below cannot overflow.
    // Both limits are allowed; 2.5 lies within 0 to 999 but differs from its floor, 2, and is
    // refused.
    if (!j.IsNumber() || !(x >= static_cast<double>(lowest) && x <= static_cast<double>(highest)) || x != std::floor(x))
      return Fail(at, fmt::format("should be a whole number from {} to {}", lowest, highest));
    out = static_cast<int64_t>(x);
    return true;
  }
  // Without the key, out keeps what it held, which is how the defaults written in the structs
  // survive.
  bool OptionalNumber(const engine::Json& parent, std::string_view key, const std::string& where, float& out) {
    return !parent.Has(key) || Number(parent[key], fmt::format("{}.{}", where, key), out);
  }
  bool Point(const engine::Json& j, const std::string& where, glm::vec2& out) {
    // Exactly two numbers are wanted: [4, 0, 7] is refused, since height has its own key where it
    // is allowed at all. The second number lands in out.y but means world z.
    if (j.GetType() != engine::Json::Type::Array || j.Size() != 2 || !j.At(0).IsNumber() || !j.At(1).IsNumber())
      return Fail(where, "should be a point [x, z]");
    return Number(j.At(0), where, out.x) && Number(j.At(1), where, out.y);
  }
  bool Points(const engine::Json& j, const std::string& where, std::vector<glm::vec2>& out, size_t least) {
    if (j.GetType() != engine::Json::Type::Array) return Fail(where, "should be a list of points");
    for (size_t i = 0; i < j.Size(); i++) {
      glm::vec2 p;
      if (!Point(j.At(i), fmt::format("{}[{}]", where, i), p)) return false;
      out.push_back(p);
    }
    // Counts what out holds, so callers pass an empty vector. The coast asks for 3 points, the
    // fewest that enclose an area, and a path for 2, one segment.
    if (out.size() < least) return Fail(where, fmt::format("needs at least {} points", least));
    return true;
  }
  // Runs each on the items in order and stops at the first false. The callback must have gone
  // through Fail before it returns false, or the final message would have no reason in it. It
  // receives the item's own address, such as props[3], to build longer ones from.
  template <class F>
  bool List(const engine::Json& parent, std::string_view key, const std::string& where, F&& each) {
    if (!parent.Has(key)) return true;
    const engine::Json& list = parent[key];
    std::string at = where.empty() ? std::string(key) : fmt::format("{}.{}", where, key);
    if (list.GetType() != engine::Json::Type::Array) return Fail(at, "should be a list");
    for (size_t i = 0; i < list.Size(); i++) {
      const engine::Json& item = list.At(i);
      std::string here = fmt::format("{}[{}]", at, i);
      if (item.GetType() != engine::Json::Type::Object) return Fail(here, "should be an object");
      if (!each(item, here)) return false;
    }
    return true;
  }
  // The radius is read with Number, not OptionalNumber, because LandPlan::Pool has no default for
  // it.
  bool Pool(const engine::Json& j, const std::string& where, LandPlan::Pool& out) {
    return Point(j["centre"], where + ".centre", out.centre) && Number(j["radius"], where + ".radius", out.radius);
  }

  bool Land(const engine::Json& j, LandPlan& land) {
    if (j.GetType() != engine::Json::Type::Object) return Fail("land", "is missing");
    if (!Points(j["coast"], "land.coast", land.coast, 3)) return false;
    if (!OptionalNumber(j, "beachWidth", "land", land.beachWidth) ||
        !OptionalNumber(j, "cliffHeight", "land", land.cliffHeight))
      return false;
    return List(j, "paths", "land",
                [&](const engine::Json& p, const std::string& here) {
                  LandPlan::Path path;
                  if (!Points(p["points"], here + ".points", path.points, 2) ||
                      !OptionalNumber(p, "width", here, path.width))
                    return false;
                  land.paths.push_back(path);
                  return true;
                }) &&
           List(j, "clearings", "land",
                [&](const engine::Json& c, const std::string& here) {
                  LandPlan::Clearing clearing;
                  // The half extents use the same [x, z] form as a point, so [3, 2] makes a
                  // clearing 6 wide and 4 deep.
                  if (!Point(c["centre"], here + ".centre", clearing.centre) ||
                      !Point(c["half"], here + ".half", clearing.half) || !OptionalNumber(c, "round", here, clearing.round))
                    return false;
                  land.clearings.push_back(clearing);
                  return true;
                }) &&
           List(j, "pond", "land",
                [&](const engine::Json& c, const std::string& here) {
                  LandPlan::Pool pool;
                  if (!Pool(c, here, pool)) return false;
                  land.pond.push_back(pool);
                  return true;
                }) &&
           List(j, "wakes", "land", [&](const engine::Json& c, const std::string& here) {
             LandPlan::Pool pool;
             if (!Pool(c, here, pool)) return false;
             land.wakes.push_back(pool);
             return true;
           });
  }

  // The type is written content::Place because inside Reader the plain name means this method.
  bool Place(const engine::Json& j, const std::string& here, content::Place& out) {
    if (j["kind"].GetType() != engine::Json::Type::String || j["kind"].AsString().empty()) return Fail(here + ".kind", "should name a kind of place");
    out.kind = j["kind"].AsString();
    glm::vec2 at;
    if (!Point(j["at"], here + ".at", at)) return false;
    out.at = {at.x, 0, at.y};
    int64_t index = 0;
    if (!OptionalNumber(j, "turn", here, out.turn) || !Whole(j, "index", here, 0, MOST_OF_A_KIND, index)) return false;
    out.index = static_cast<int>(index);
    // The whole object goes along, including the keys read above, so settings this reader does not
    // know pass through without complaint.
    out.settings = j;
    return true;
  }

  bool Prop(const engine::Json& j, const std::string& here, PropPlacement& out) {
    std::string name = j["prop"].AsString();
    auto prop = PropNamed(name);
    if (!prop) return Fail(here + ".prop", fmt::format("unknown prop '{}'", name));
    out.prop = *prop;
    if (j.Has("good")) {
      std::string good = j["good"].AsString();
      auto found = std::find(GOOD_NAMES.begin(), GOOD_NAMES.end(), good);
      if (found == GOOD_NAMES.end()) return Fail(here + ".good", fmt::format("unknown good '{}'", good));
      out.good = static_cast<Good>(found - GOOD_NAMES.begin());
    }
    glm::vec2 at;
    if (!Point(j["at"], here + ".at", at)) return false;
    out.at = {at.x, 0, at.y};
    // The optional y must be read after at, which has just set the height to 0; the other way
    // round the lift would be wiped.
    return OptionalNumber(j, "y", here, out.at.y) && OptionalNumber(j, "turn", here, out.turn) &&
           OptionalNumber(j, "tilt", here, out.tilt) &&
           OptionalNumber(j, "size", here, out.size) && OptionalNumber(j, "shade", here, out.shade);
  }
};

}  // namespace

std::optional<Prop> PropNamed(std::string_view name) {
  for (size_t i = 0; i < PROP_NAMES.size(); i++)
    if (PROP_NAMES[i] == name) return static_cast<content::Prop>(i);
  return std::nullopt;
}

// Does no range check: prop has to be a real enumerator below PROP_COUNT.
std::string_view Name(Prop prop) { return PROP_NAMES[static_cast<size_t>(prop)]; }

LayoutResult ParseIslandLayout(std::string_view text, std::string_view fileName) {
  LayoutResult result;
  auto json = engine::Json::Parse(text);
  if (!json || json->GetType() != engine::Json::Type::Object) {
    result.error = fmt::format("{}: is not a JSON object", fileName);
    return result;
  }
  Reader reader;
  IslandLayout layout;
  // Land is read before props and props before places, so a file with faults in several of them
  // reports the earliest in that order, not in the file's.
  bool ok = reader.Land((*json)["land"], layout.land) &&
            reader.List(*json, "props", "", [&](const engine::Json& j, const std::string& here) {
              PropPlacement p;
              if (!reader.Prop(j, here, p)) return false;
              layout.props.push_back(p);
              return true;
            }) &&
            reader.List(*json, "places", "", [&](const engine::Json& j, const std::string& here) {
              Place p;
              if (!reader.Place(j, here, p)) return false;
              layout.places.push_back(std::move(p));
              return true;
            });
  if (ok && json->Has("biome")) {
    const engine::Json& biome = (*json)["biome"];
    auto colours = biome.GetType() == engine::Json::Type::String ? LandColoursOf(biome.AsString()) : std::nullopt;
    if (colours)
      layout.land.colours = *colours;
    else
      ok = reader.Fail("biome", "should name a biome: meadow, autumn, tropic, snow or volcano");
  }
  // These starting values, not the ones in IslandLayout, are what a file without the keys gets,
  // because both fields are overwritten below. Change the defaults in both places.
  int64_t flowers = 0, seed = 1;
  // The seed's ceiling is 2 to the 53rd because numbers arrive as doubles, which hold whole
  // numbers exactly up to there.
  ok = ok && reader.Whole(*json, "flowers", "", 0, MOST_FLOWERS, flowers) &&
       reader.Whole(*json, "seed", "", 0, int64_t{1} << 53, seed);
  if (ok && json->Has("start")) {
    glm::vec2 start;
    ok = reader.Point((*json)["start"], "start", start);
    layout.start = {start.x, 0, start.y};
  }
  if (!ok) {
    result.error = fmt::format("{}: {}", fileName, reader.error);
    return result;
  }
  layout.flowers = static_cast<int>(flowers);
  layout.seed = static_cast<uint64_t>(seed);
  result.layout = std::move(layout);
  return result;
}

LayoutResult ReadIslandLayout(const std::string& path) {
  // Opened as binary so the bytes reach the parser without line-end translation.
  std::ifstream in(path, std::ios::binary);
  if (!in) return {std::nullopt, fmt::format("{}: cannot be read", path)};
  std::stringstream text;
  text << in.rdbuf();
  return ParseIslandLayout(text.str(), path);
}

}  // namespace content
