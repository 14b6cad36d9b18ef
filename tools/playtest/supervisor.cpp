/*
 * Runs the game as a chain of child processes and sums up what they report. Supervise starts a
 * life through RunLife, which forks, executes the same program again and has Listen read JSON
 * lines from a pipe until the child closes it. The exit status then decides whether another life
 * follows or the playtest ends with an outcome. The Report and the game clock carry over from life
 * to life. PlayOneLife is the child's side, where a Pilot is handed to the game.
 */
#include "supervisor.h"

#include <fmt/format.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <fstream>
#include <nlohmann/json.hpp>

#include "app/game_app.h"
#include "pilot.h"
#include "restarts.h"

namespace playtest {
namespace {

// Caps only the texts kept; the count of errors goes on past it.
constexpr int ERROR_LINES_KEPT = 20;

struct Life {
  // The -1 stays when no process ran or a signal ended it; a real exit status lies between 0 and
  // 255.
  int exitCode = -1;      // when it exited
  int signal = 0;         // when a signal ended it
  bool killAsked = false;
  bool invaded = false;  // invaders were about as it was ended
  std::optional<int> done;  // what it said of its own end
  std::string why;
  std::string lastDoing;
  double lastT = 0;
};

// Reads the child's lines until it closes them.
void Listen(int fd, pid_t pid, double offset, Report& report, Life& life) {
  std::FILE* in = fdopen(fd, "r");
  if (!in) return;
  char* line = nullptr;
  size_t cap = 0;
  int lifeErrors = 0;
  while (getline(&line, &cap, in) > 0) {
    auto j = nlohmann::json::parse(line, nullptr, false);
    // Lines that do not parse are skipped, such as one cut off in the middle by the kill.
    if (j.is_discarded() || !j.is_object()) continue;
    // The time is read before the other fields, as they are stamped with lastT.
    if (j.contains("t")) life.lastT = j["t"].get<double>(), report.gameSeconds = std::max(report.gameSeconds, life.lastT);
    // A running count within this life, so the newest value replaces the last and is added to the
    // report once, at the end: 1, 2, 5 adds 5.
    if (j.contains("errors")) lifeErrors = j["errors"].get<int>();
    if (j.contains("doing")) life.lastDoing = j["doing"].get<std::string>();
    if (j.contains("reached")) {
      report.Reached(j["reached"].get<int>(), life.lastT);
      std::printf("[%8.1f s] world %d is playable\n", life.lastT, j["reached"].get<int>());
    }
    if (j.contains("level")) {
      report.LevelUp(j["world"].get<int>(), j["level"].get<int>(), life.lastT);
      std::printf("[%8.1f s] world %d: alpha level %d\n", life.lastT, j["world"].get<int>(), j["level"].get<int>());
    }
    if (j.contains("error") && int(report.errorLines.size()) < ERROR_LINES_KEPT)
      report.errorLines.push_back(j["error"].get<std::string>());
    if (j.contains("tap")) std::printf("[%8.1f s] tap %s on %s\n", life.lastT, j["tap"].get<std::string>().c_str(),
                                       j["screen"].get<std::string>().c_str());
    if (j.contains("visited")) report.screens[j["visited"].get<std::string>()]++;
    if (j.contains("errand")) std::printf("[%8.1f s] %s\n", life.lastT, j["errand"].get<std::string>().c_str());
    if (j.contains("no_way"))
      std::printf("[%8.1f s] no way to %s\n", life.lastT, j["no_way"].get<std::string>().c_str());
    if (j.contains("invaded")) life.invaded = j["invaded"].get<bool>();
    // The child asks for its own abrupt end. SIGKILL cannot be caught, so it gets no chance to
    // save. The pid is still its own here, because it is reaped only after Listen returns.
    if (j.contains("kill") && !life.killAsked) {
      life.killAsked = true;
      ::kill(pid, SIGKILL);
    }
    if (j.contains("done")) life.done = j["done"].get<int>(), life.why = j.value("why", "");
  }
  std::free(line);
  std::fclose(in);
  report.errors += lifeErrors;
}

Life RunLife(const Options& o, int index, double offset, std::optional<Restart> restart, Report& report) {
  Life life;
  int fds[2];
  if (::pipe(fds) != 0) return life;
  // Lives cut short by invasions end by turns too, like scheduled ones.
  bool kill = restart ? restart->ending == Ending::Kill : index % 2 == 1;
  auto args = ChildArguments(o, index, fds[1], offset, restart ? restart->at : 0, kill ? "kill" : "quit");
  // Sends out the buffered log first, so that it stands before whatever the child prints.
  std::fflush(nullptr);
  pid_t pid = ::fork();
  if (pid == 0) {
    ::close(fds[0]);
    // The pointers refer to strings in args, which stay untouched until execv replaces the
    // process. The pipe's write end stays open across it, and its number is among the arguments.
    std::vector<char*> argv;
    static char self[] = "tollmere-playtest";
    argv.push_back(self);
    for (std::string& a : args) argv.push_back(a.data());
    argv.push_back(nullptr);
    ::execv("/proc/self/exe", argv.data());
    // Reached only if execv failed. _Exit skips the exit handlers inherited from the parent.
    std::_Exit(127);
  }
  ::close(fds[1]);
  if (pid < 0) {
    ::close(fds[0]);
    return life;
  }
  // Reading comes before waiting: a child blocked on a full pipe would never exit. The parent has
  // closed its own write end by now, or the end of the input would never come.
  Listen(fds[0], pid, offset, report, life);
  int status = 0;
  ::waitpid(pid, &status, 0);
  if (WIFEXITED(status)) life.exitCode = WEXITSTATUS(status);
  if (WIFSIGNALED(status)) life.signal = WTERMSIG(status);
  return life;
}

}  // namespace

int PlayOneLife(const Options& options) {
  Pilot pilot(options);
  app::Options game;
  game.dataDir = options.dataDir;
  int code = app::RunGame(game, &pilot);
  return pilot.Finish(code);
}

int Supervise(const Options& o, Report& report) {
  auto started = std::chrono::steady_clock::now();
  RestartSchedule schedule(o.restartEvery, o.seed);
  double offset = 0;
  for (int index = 0;; index++) {
    std::optional<Restart> restart = schedule.Next();
    Life life = RunLife(o, index, offset, restart, report);
    // The next life's clock starts where this one stopped. A life that ended before reporting a
    // time has lastT 0, and the maximum keeps the clock from falling back.
    offset = std::max(offset, life.lastT);
    // Both are needed: a SIGKILL nobody asked for counts as a crash, and a child that exited
    // before the signal landed is judged by its exit code.
    bool killed = life.killAsked && life.signal == SIGKILL;
    bool quit = life.exitCode == RESTART;
    if (killed || quit) {
      report.restarts++;
      if (life.invaded) report.restartsDuringInvasion++;
      std::printf("[%8.1f s] %s%s, starting again from the save\n", life.lastT, killed ? "killed" : "quit",
                  life.invaded ? " during an invasion" : "");
      continue;
    }
    if (life.exitCode == GOAL) {
      report.goalReached = true;
      report.outcome = "goal";
    } else if (life.exitCode == STUCK) {
      report.outcome = "stuck";
    } else if (life.exitCode == OUT_OF_TIME) {
      report.outcome = "out of time";
    } else if (life.signal) {
      report.outcome = "crashed";
      life.why = fmt::format("the game died of signal {} while {}", life.signal, life.lastDoing);
    } else {
      report.outcome = "failed";
      if (life.why.empty()) life.why = fmt::format("the game exited with {}", life.exitCode);
    }
    if (!report.goalReached) report.where = life.why;
    break;
  }
  report.wallSeconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
  if (!o.reportFile.empty()) std::ofstream(o.reportFile) << report.ToJson();
  std::printf("%s after %.0f game seconds (%.0f s of wall time), %d restarts (%d during invasions), %d errors\n",
              report.outcome.c_str(), report.gameSeconds, report.wallSeconds, report.restarts,
              report.restartsDuringInvasion, report.errors);
  std::string screens;
  for (auto& [kind, n] : report.screens) screens += fmt::format("{}{} {}", screens.empty() ? "" : ", ", kind, n);
  std::printf("  screens seen: %s\n", screens.empty() ? "none" : screens.c_str());
  for (size_t i = 0; i < report.islands.size(); i++) {
    std::string levels;
    for (double at : report.islands[i].levelUps) levels += fmt::format(" {:.0f}", at);
    std::printf("  island %d: %.0f game seconds%s%s%s\n", report.islands[i].world, report.Took(i),
                levels.empty() ? "" : ", levels at", levels.c_str(),
                i + 1 < report.islands.size() ? "" : " (still on it)");
  }
  if (!report.where.empty()) std::printf("  %s\n", report.where.c_str());
  for (const std::string& e : report.errorLines) std::printf("  error: %s\n", e.c_str());
  // Reaching the goal is not enough: a single logged error in any life makes the result 1.
  return report.goalReached && report.errors == 0 ? 0 : 1;
}

}  // namespace playtest
