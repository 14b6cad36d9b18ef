/*
 * Turns a command line into Options and, the other way round, writes the line that starts one life
 * in a child process. The two directions have to agree on names and values, since a child's line
 * is read back by the same parser. Printing and exiting are left to the caller, which gets the
 * text and the exit code in Parsed.
 */
#include "options.h"

#include <CLI/CLI.hpp>
#include <fmt/format.h>

namespace playtest {

// Three outcomes: good arguments give options and no text; --help gives the help text, exit code 0
// and no options; a bad line gives an error text, exit code 2 and no options.
Parsed ParseOptions(const std::vector<std::string>& args) {
  CLI::App cli("Plays Tollmere headless, as a player would, and says whether the islands can be played.",
               "tollmere-playtest");
  Options o;
  std::string videos = "never";
  cli.add_option("--data-dir", o.dataDir, "Folder for the game's saves (default: playtest-data)");
  cli.add_option("--seed", o.seed, "Seed of the game and of the player's choices");
  cli.add_option("--until-world", o.untilWorld, "Stop once this world is playable (default: 2)")
      ->check(CLI::Range(1, 999));
  cli.add_option("--max-minutes", o.maxMinutes, "Game minutes before giving up (default: 60)")
      ->check(CLI::PositiveNumber);
  cli.add_option("--videos", videos, "How offers of rewarded videos are answered")
      ->check(CLI::IsMember({"never", "always"}));
  cli.add_option("--restart-every", o.restartEvery,
                 "Quit or kill the game at random moments about this many game seconds apart, then start again");
  cli.add_flag("--cut-invasions", o.cutInvasions,
               "Quit or kill the game a few seconds after invaders come, in every life, then start again");
  cli.add_flag("--monkey", o.monkey, "Mix random taps and drags in");
  cli.add_option("--shots", o.shotsDir, "Save a picture at each new screen and sequence, and every 30 game seconds");
  cli.add_option("--report", o.reportFile, "Write the JSON report here");
  auto* life = cli.add_option_group("");  // the child's own, not shown
  life->add_flag("--child", o.child);
  life->add_option("--life", o.life);
  life->add_option("--status-fd", o.statusFd);
  life->add_option("--offset", o.offset);
  life->add_option("--end-at", o.endAt);
  life->add_option("--end-by", o.endBy);
  cli.set_help_flag("-h,--help", "Print this help and exit");

  // CLI11 takes a vector of arguments from its back, so they go in reversed and without the
  // program's path: {"prog", "--seed", "7"} becomes {"7", "--seed"}. An empty vector has no path
  // to drop.
  std::vector<std::string> reversed(args.rbegin(), args.rend() - (args.empty() ? 0 : 1));
  Parsed result;
  try {
    cli.parse(reversed);
  } catch (const CLI::CallForHelp&) {
    result.output = cli.help();
    return result;
  } catch (const CLI::ParseError& e) {
    result.exitCode = 2;
    result.output = fmt::format("tollmere-playtest: {} (see --help)\n", e.what());
    return result;
  }
  o.videos = videos == "always" ? Videos::Always : Videos::Never;
  result.options = o;
  return result;
}

// restartEvery and reportFile are not passed on, as the Pilot that plays the life reads neither.
// An option added for a child has to be written here as well as parsed above, or the child runs
// with its default.
std::vector<std::string> ChildArguments(const Options& o, int life, int statusFd, double offset, double endAt,
                                        const std::string& endBy) {
  // The doubles go through fmt, whose {} gives the shortest text that reads back as the same
  // number; std::to_string would cut 12.3456789 to 12.345679.
  std::vector<std::string> a = {"--child",
                                "--data-dir", o.dataDir,
                                "--seed", std::to_string(o.seed),
                                "--until-world", std::to_string(o.untilWorld),
                                "--max-minutes", fmt::format("{}", o.maxMinutes),
                                "--videos", o.videos == Videos::Always ? "always" : "never",
                                "--life", std::to_string(life),
                                "--status-fd", std::to_string(statusFd),
                                "--offset", fmt::format("{}", offset),
                                "--end-at", fmt::format("{}", endAt),
                                "--end-by", endBy};
  if (o.monkey) a.push_back("--monkey");
  if (o.cutInvasions) a.push_back("--cut-invasions");
  if (!o.shotsDir.empty()) a.insert(a.end(), {"--shots", o.shotsDir});
  return a;
}

}  // namespace playtest
