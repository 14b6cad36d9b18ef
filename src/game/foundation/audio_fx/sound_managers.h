#pragma once
// The three managers that play effects, sounds and music on request, from anywhere, by id: they listen to the
// PlayFX, PlaySFX and PlayBGM records for the whole run. An id without an asset plays nothing.
#include <map>

#include "engine/core/lifetime.h"
#include "engine/core/ref.h"
#include "engine/core/resources.h"
#include "game/foundation/audio_fx/fx_object.h"

namespace tollmere {

enum class SoundType { BGM = 0, SFX = 1 };

// What the option screen switches on and off.
class ISoundManager {
 public:
  virtual ~ISoundManager() = default;
  virtual void SetMuteState(bool isMute) = 0;
  virtual SoundType GetSoundType() const = 0;
};

class FXManager : public engine::Lifetime {
 public:
  void Initialize();
  void Dispose() { EndWork(); }
  const engine::Template* TemplateOf(int effectId) const;

 private:
  std::map<int, const engine::Template*> _prefabsDictionary;
};

class SFXManager : public engine::Lifetime, public ISoundManager {
 public:
  static constexpr int SOURCE_POOL_SIZE = 20;

  void Initialize();
  void Dispose() { EndWork(); }
  void SetMuteState(bool isMute) override { _isMute = isMute; }
  SoundType GetSoundType() const override { return SoundType::SFX; }
  bool IsMute() const { return _isMute; }
  const engine::Template* SourceTemplate() const { return _audioSourceInstancePrefab; }

 private:
  std::map<int, std::shared_ptr<SFXObject>> _sfxDictionary;
  const engine::Template* _audioSourceInstancePrefab = nullptr;
  bool _isMute = false;
};

class BGMManager : public engine::Lifetime, public ISoundManager {
 public:
  void Initialize();
  void Dispose() { EndWork(); }
  // Muted, the track plays on silently; a track asked for meanwhile replaces it, so unmuting is never silence.
  void SetMuteState(bool isMute) override;
  SoundType GetSoundType() const override { return SoundType::BGM; }
  bool IsMute() const { return _isMute; }
  MusicSource* Source() const { return _audioSourceInstance.Get(); }

 private:
  std::map<int, std::shared_ptr<SFXObject>> _bgmDictionary;
  const engine::Template* _audioSourcePrefab = nullptr;
  engine::Ref<MusicSource> _audioSourceInstance;
  bool _isMute = false;
};

// Starts the world's music when the world is composed.
class WorldBGMController {
 public:
  static constexpr int WORLD_BGM = 0;
  WorldBGMController();
};

// Bare sources, for a build whose content brings none.
const engine::Template& DefaultSoundSourceTemplate();
const engine::Template& DefaultMusicSourceTemplate();

}  // namespace tollmere
