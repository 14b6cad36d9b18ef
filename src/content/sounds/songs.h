#pragma once
// The game's music, written as songs for the sequencer.
#include "content/sounds/sound.h"
#include "engine/audio/song.h"

namespace content {

engine::Song SongOf(Music music);

}  // namespace content
