#pragma once
// Something on the island that keeps a creature spawn point shut while it stands, named by an id the spawn
// point's place settings list ({"birds": [301]}). Spawn points find these in the scene once the island is built.
namespace tollmere {

class ISpawnBlocker {
 public:
  virtual ~ISpawnBlocker() = default;
  virtual int BlockerId() const = 0;
  virtual bool IsBlocking() const = 0;
};

}  // namespace tollmere
