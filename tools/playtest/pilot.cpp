/*
 * Plays one life of the game frame by frame and tells the supervising process about it in JSON
 * lines. BeforeFrame leads: it advances the clock, takes a snapshot of the island, checks whether
 * the life should end, then lets button taps go first and steers towards an errand only when the
 * buttons leave the frame free. Pictures are asked for with a reason and saved later, once a frame
 * has been drawn. The first end chosen stays, and Finish turns it into the exit code after the
 * game has stopped.
 */
#include "pilot.h"

#include <fmt/format.h>
#include <unistd.h>

#include <filesystem>
#include <nlohmann/json.hpp>

#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/core/object.h"
#include "engine/ui/canvas.h"
#include "engine/ui/ui_system.h"
#include "game/foundation/sequences/mutex_sequence.h"
#include "game/player/joystick.h"
#include "island_view.h"
#include "platform/gl/renderer.h"
#include "screens.h"

namespace playtest {
namespace {

// Where the thumb rests to steer, as a fraction of the screen: low in the middle, where the stick waits.
constexpr glm::vec2 THUMB_REST{0.5f, 0.72f};
constexpr glm::vec2 THUMB_FALLBACKS[] = {{0.5f, 0.6f}, {0.3f, 0.7f}, {0.7f, 0.7f}, {0.5f, 0.5f}};
constexpr float MONKEY_TAPS_PER_SECOND = 0.4f;
constexpr float MONKEY_DRAGS_PER_SECOND = 0.15f;
constexpr int ERROR_LINES_TOLD = 20;

int errorLinesTold = 0;
std::function<void(const std::string&)> errorSink;

}  // namespace

Pilot::Pilot(const Options& options)
    : options_(options), dice_(options.seed * 7919 + options.life), tours_(Tours(), options.life) {
  if (options.statusFd >= 0) status_ = fdopen(options.statusFd, "w");
  if (!options.shotsDir.empty()) std::filesystem::create_directories(options.shotsDir);
  errorSink = [this](const std::string& line) {
    if (errorLinesTold++ < ERROR_LINES_TOLD) Tell(nlohmann::json{{"error", line}}.dump());
  };
  // The new listener has to call the old one, which is known only when SetListener returns; the
  // shared pointer gives it a place to be filled in afterwards. The listener is not taken down
  // with the Pilot and so holds no `this`: it goes through errorSink, which the destructor
  // empties.
  auto previous = std::make_shared<engine::Log::Listener>();
  *previous = engine::Log::SetListener([previous](engine::LogLevel level, const std::string& line) {
    if (level == engine::LogLevel::Error && errorSink) errorSink(line);
    if (*previous) (*previous)(level, line);
  });
}

Pilot::~Pilot() {
  errorSink = nullptr;
  if (status_) std::fclose(status_);
}

engine::EngineSettings Pilot::Settings() const {
  // Each life its own chance, the same for the same seed.
  return {.seed = options_.seed * 1000003 + uint64_t(options_.life)};
}

// Does nothing when no status descriptor was given. Each line is flushed at once, since a life can
// end by a kill, which would lose whatever is still in the buffer.
void Pilot::Tell(const std::string& line) {
  if (!status_) return;
  std::fputs(line.c_str(), status_);
  std::fputc('\n', status_);
  std::fflush(status_);
}

void Pilot::Status(const IslandView& view) {
  Tell(nlohmann::json{{"t", options_.offset + t_},
                      {"world", view.worldNumber},
                      {"playable", view.Playable()},
                      {"errors", engine::Log::ErrorCount()},
                      {"doing", errand_ ? errand_->goal + ": " + errand_->what : std::string("waiting")}}
           .dump());
}

// The first call wins and later reasons are dropped. Frames may still come before the game has
// quit: BeforeFrame goes on telling its status in them but no longer plays.
void Pilot::Stop(engine::Engine& engine, LifeEnd end, std::string why) {
  if (end_) return;
  end_ = end;
  why_ = std::move(why);
  engine.RequestQuit();  // as a phone's quit: the game saves on its way out
}

// Keeps one reason at a time: a request made while a picture is due is dropped. A non-empty shot_
// is also what makes WantsDrawing true.
void Pilot::Shoot(const std::string& reason) {
  if (options_.shotsDir.empty() || !shot_.empty()) return;
  shot_ = reason;
}

void Pilot::AfterDrawing(glm::ivec2 screen) {
  if (shot_.empty()) return;
  std::string name = shot_;
  for (char& c : name)
    if (!std::isalnum(static_cast<unsigned char>(c))) c = '-';
  // Life 3 at 92.5 game seconds in all, with the reason "screen PetScreen", gives
  // 03-00092.5-screen-PetScreen.png.
  auto path = std::filesystem::path(options_.shotsDir) /
              fmt::format("{:02}-{:07.1f}-{}.png", options_.life, options_.offset + t_, name);
  if (!platform::GlRenderer::SavePng(path.string(), screen))
    std::fprintf(stderr, "tollmere-playtest: cannot write %s\n", path.c_str());
  shot_.clear();
}

std::string Pilot::Where(const IslandView& view) const {
  glm::vec2 at = view.PlayerAt();
  std::string s = fmt::format("world {}, alpha level {}, at ({:.1f}, {:.1f})", view.worldNumber, view.alphaLevel,
                              at.x, at.y);
  if (!view.player) s = fmt::format("world {}: no player in any scene", view.worldNumber);
  if (view.loading) s += ", loading";
  if (view.locked)
    s += fmt::format(", input locked ({} sequence(s) queued)", tollmere::MutexSequenceManager::Count());
  if (errand_) s += fmt::format("; doing '{}' at {} ({:.1f}, {:.1f})", errand_->goal, errand_->what, errand_->where.x,
                                errand_->where.y);
  s += "; " + view.Waits();
  return s;
}

std::optional<glm::vec2> Pilot::StickRest(const IslandView& view, float& radius) const {
  auto& ui = engine::UiSystem::Get();
  auto* canvas = view.stick ? view.stick->GetObject().GetInParent<engine::Canvas>() : nullptr;
  float scale = canvas ? canvas->Scale() : 1;
  radius = (view.stick ? view.stick->settings.joystickParentSize : 320) * 0.5f * scale;
  glm::vec2 screen = ui.screen.size;
  auto free = [&](glm::vec2 p) {
    for (glm::vec2 d : {glm::vec2(0), glm::vec2(radius, 0), glm::vec2(-radius, 0), glm::vec2(0, radius),
                        glm::vec2(0, -radius)})
      if (ui.HitAt(p + d).graphic) return false;
    return true;
  };
  // A thumb where no widget would take it: the stick only hears touches the UI left alone. It rests low in the
  // middle; when buttons or bubbles lie there, it looks for room elsewhere, as a player's thumb would.
  if (glm::vec2 p = THUMB_REST * screen; free(p)) return p;
  for (glm::vec2 f : THUMB_FALLBACKS)
    if (glm::vec2 p = f * screen; free(p)) return p;
  for (float y = 0.85f; y >= 0.3f; y -= 0.05f)
    for (float x : {0.5f, 0.35f, 0.65f, 0.2f, 0.8f})
      if (glm::vec2 p = glm::vec2(x, y) * screen; free(p)) return p;
  return std::nullopt;
}

// Returns true when this frame belongs to the buttons, either because a tap was made or because
// the next one must wait; BeforeFrame then does not steer.
bool Pilot::TapButtons(engine::PointerInput& pointers, const IslandView& view) {
  std::vector<SeenButton> seen = VisibleButtons();
  std::map<std::string, double> now;
  for (const SeenButton& b : seen) {
    auto it = screensSince_.find(b.screen);
    now[b.screen] = it == screensSince_.end() ? t_ : it->second;
    if (it == screensSince_.end()) Shoot("screen " + b.screen);
  }
  // Built anew from the buttons seen now: a screen that goes away loses its start time, and counts
  // as new when it returns.
  screensSince_ = now;
  tours_.Look(seen, float(t_));
  for (const std::string& kind : tours_.TakeVisits())
    Tell(nlohmann::json{{"t", options_.offset + t_}, {"visited", kind}}.dump());
  // A tap goes up at the start of the next frame, and its button answers in that frame: the screen it changes is
  // looked at one frame later, or the same button would be tapped twice.
  if (finger_.Tapping() || tapLifted_) return true;
  auto shownFor = [this](const std::string& screen) {
    auto it = screensSince_.find(screen);
    return it == screensSince_.end() ? 0.f : float(t_ - it->second);
  };
  // The order is a priority, each chooser being asked only when those before it found nothing:
  // pets, tours, the general rule, a gem video, a potion.
  auto tap = pets_.Choose(seen, options_.videos, shownFor, float(t_));
  if (!tap && pets_.Reading(float(t_))) return true;
  if (!tap) tap = tours_.Choose(seen, float(t_), view.Playable());
  if (!tap && tours_.Busy()) return true;  // reading the screen before its next tap
  if (!tap) tap = ButtonToTap(seen, options_.videos, shownFor);
  // Gems for a video now and then; at the day's cap the button only says so, and its notice is closed.
  if (!tap && options_.videos == Videos::Always && view.Playable() && t_ - lastGemVideo_ >= GEM_VIDEO_EVERY)
    for (const SeenButton& b : seen)
      if (b.name == "GemVideoButton" && b.screen == "SidePanel") tap = b, lastGemVideo_ = t_;
  // A potion held is drunk at once: the workers hurry for a minute. With none, the slot offers a video: left alone.
  if (!tap && view.potions > 0)
    for (const SeenButton& b : seen)
      if (b.name == "Potion") tap = b;
  if (!tap) return false;
  Tell(nlohmann::json{{"t", options_.offset + t_}, {"tap", tap->name}, {"screen", tap->screen}}.dump());
  finger_.Tap(pointers, tap->at);
  return true;
}

// Random touches have a pointer id of their own, Finger::ID + 1, so they mix with the pilot's
// finger instead of taking its place. At most one tap or drag starts in a frame, and none while a
// drag is under way.
void Pilot::Monkey(engine::PointerInput& pointers, glm::vec2 screen) {
  std::uniform_real_distribution<float> unit(0, 1);
  if (monkeyFrames_ > 0) {
    // A drag under way: one more step along it.
    monkeyFrames_--;
    // The count was lowered first, so the steps run from 1/30 of the way with 29 frames left to
    // the full way with 0 left, where the touch lifts.
    glm::vec2 at = glm::mix(monkeyFrom_, monkeyTo_, 1 - monkeyFrames_ / 30.f);
    pointers.events.push_back({Finger::ID + 1, monkeyFrames_ ? engine::PointerEvent::Move : engine::PointerEvent::Up, at});
    return;
  }
  // A rate per second times the frame time is the chance in one frame: 0.4 / 30, about 0.013. The
  // drag is rolled for only when the tap's roll fails.
  if (unit(dice_) < MONKEY_TAPS_PER_SECOND * FRAME) {
    glm::vec2 at(unit(dice_) * screen.x, unit(dice_) * screen.y);
    pointers.events.push_back({Finger::ID + 1, engine::PointerEvent::Down, at});
    pointers.events.push_back({Finger::ID + 1, engine::PointerEvent::Up, at});
  } else if (unit(dice_) < MONKEY_DRAGS_PER_SECOND * FRAME) {
    monkeyFrom_ = {unit(dice_) * screen.x, unit(dice_) * screen.y};
    monkeyTo_ = {unit(dice_) * screen.x, unit(dice_) * screen.y};
    monkeyFrames_ = 30;
    pointers.events.push_back({Finger::ID + 1, engine::PointerEvent::Down, monkeyFrom_});
  }
}

void Pilot::Play(engine::PointerInput& pointers, const IslandView& view) {
  memory_.now = float(t_);
  memory_.watchesVideos = options_.videos == Videos::Always;
  std::optional<Errand> next = Choose(view, memory_);
  if (!next) {
    errand_.reset();
    finger_.Lift(pointers);
    return;
  }
  if (!errand_ || errand_->key != next->key) {
    errandSince_ = errandProgressAt_ = t_;
    errandProgress_ = view.Progress();
    walker_.Forget();
    Tell(nlohmann::json{{"t", options_.offset + t_}, {"errand", next->goal + " at " + next->what}}.dump());
  }
  // Stored even when the key is unchanged, so that a target that moves is followed without
  // starting the errand over.
  errand_ = next;
  glm::vec2 stick;
  float now = float(t_);
  Walker::Step step = walker_.Walk(view, errand_->where, errand_->within, now, stick);
  if (step == Walker::Step::NoWay) {
    memory_.snubbedUntil[errand_->key] = now + Memory::SNUB_FOR;
    glm::vec2 at = view.PlayerAt();
    Tell(nlohmann::json{{"t", options_.offset + t_},
                        {"no_way", fmt::format("{} at ({:.1f}, {:.1f}) from ({:.1f}, {:.1f})", errand_->what,
                                               errand_->where.x, errand_->where.y, at.x, at.y)}}
             .dump());
    finger_.Lift(pointers);
    return;
  }
  if (step == Walker::Step::Arrived) {
    finger_.Lift(pointers);  // stand still: zones work only for a player who stops
    std::string p = view.Progress();
    if (p != errandProgress_) errandProgress_ = p, errandProgressAt_ = t_;
    if (t_ - errandProgressAt_ > ERRAND_PATIENCE) memory_.snubbedUntil[errand_->key] = now + Memory::SNUB_FOR;
    return;
  }
  float radius = 0;
  auto rest = StickRest(view, radius);
  if (!rest) return finger_.Lift(pointers);
  finger_.Steer(pointers, *rest, stick, radius);
}

void Pilot::BeforeFrame(engine::Engine& engine, engine::PointerInput& pointers) {
  t_ += FRAME;
  // Read before Release lets the finger go, as TapButtons has to know that a tap went up in this
  // frame.
  tapLifted_ = finger_.Tapping();
  finger_.Release(pointers);
  IslandView view = IslandView::Look();
  double total = options_.offset + t_;

  if (t_ - lastStatus_ >= STATUS_EVERY) lastStatus_ = t_, Status(view);
  if (view.Playable() && view.worldNumber != playableWorld_) {
    playableWorld_ = view.worldNumber;
    Tell(nlohmann::json{{"t", total}, {"reached", view.worldNumber}}.dump());
    Shoot(fmt::format("world {} playable", view.worldNumber));
    // The level on arrival is the baseline and only later rises are told: arriving at level 3
    // tells nothing, reaching 4 does.
    alphaLevelSeen_ = view.alphaLevel;
  }
  if (view.Playable() && view.alphaLevel > alphaLevelSeen_) {
    alphaLevelSeen_ = view.alphaLevel;
    Tell(nlohmann::json{{"t", total}, {"level", view.alphaLevel}, {"world", view.worldNumber}}.dump());
  }
  if (end_) return;
  if (view.Playable() && view.worldNumber >= options_.untilWorld)
    return Stop(engine, GOAL, fmt::format("world {} is playable", view.worldNumber));
  if (total >= options_.maxMinutes * 60) return Stop(engine, OUT_OF_TIME, "out of game time: " + Where(view));
  // Drawn once in a life, as cutAt_ is no longer negative afterwards. Invaders first seen at 100 s
  // make the end due between 101 and 115 s.
  if (options_.cutInvasions && cutAt_ < 0 && !view.invaders.empty())
    cutAt_ = t_ + std::uniform_real_distribution<double>(CUT_AFTER_MIN, CUT_AFTER_MAX)(dice_);
  if ((options_.endAt > 0 && t_ >= options_.endAt) || (cutAt_ >= 0 && t_ >= cutAt_)) {
    // Whether this life ends in the middle of an invasion: the report counts those ends.
    if (!endTold_) Tell(nlohmann::json{{"t", total}, {"invaded", !view.invaders.empty()}}.dump()), endTold_ = true;
    if (options_.endBy == "kill") {
      // The supervisor ends this process where it stands; play goes on until it does.
      if (!killAsked_) Tell(nlohmann::json{{"t", total}, {"kill", true}}.dump()), killAsked_ = true;
    } else {
      return Stop(engine, RESTART, "a clean quit");
    }
  }
  // Lock and loading are part of the text, so a sequence that starts or ends restarts the
  // 180-second clock, while one that never ends still runs into it.
  std::string progress = view.Progress() + (view.locked ? " locked" : "") + (view.loading ? " loading" : "");
  if (progress != progress_) progress_ = progress, progressAt_ = t_;
  if (t_ - progressAt_ > STUCK_AFTER)
    return Stop(engine, STUCK, fmt::format("no progress for {:.0f} game seconds: {}", STUCK_AFTER, Where(view)));
  // Payments leaves out the bag, and the lock is not added: gathering goods without end keeps the
  // clock above fresh but not this one.
  if (std::string paid = view.Payments() + (view.loading ? " loading" : ""); paid != paid_) paid_ = paid, paidAt_ = t_;
  if (t_ - paidAt_ > UNPAID_AFTER)
    return Stop(engine, STUCK, fmt::format("nothing paid for {:.0f} game seconds: {}", UNPAID_AFTER, Where(view)));

  if (view.locked != wasLocked_) {
    wasLocked_ = view.locked;
    if (view.locked) Shoot("sequence");
  }
  if (t_ - lastShot_ >= SHOT_EVERY) lastShot_ = t_, Shoot("every 30 s");

  // Comes before the buttons, because the return below would skip it on the frames they take.
  if (options_.monkey) Monkey(pointers, engine::UiSystem::Get().screen.size);
  if (TapButtons(pointers, view)) return;
  if (!view.Playable()) {
    errand_.reset();
    finger_.Lift(pointers);  // a sequence took the stick: a thumb lets go and waits
    return;
  }
  Play(pointers, view);
}

// With no end chosen the game stopped on its own, which is a failure even when its exit code is 0.
// A non-zero code turns a chosen end into FAILED, except RESTART: GOAL with code 1 returns 1,
// RESTART with code 1 still returns 10.
int Pilot::Finish(int gameExitCode) {
  LifeEnd end = end_.value_or(FAILED);
  if (gameExitCode != 0 && end != RESTART) end = FAILED;
  if (!end_) why_ = fmt::format("the game stopped by itself (exit code {})", gameExitCode);
  Tell(nlohmann::json{{"t", options_.offset + t_},
                      {"done", int(end)},
                      {"why", why_},
                      {"errors", engine::Log::ErrorCount()}}
           .dump());
  return end;
}

}  // namespace playtest
