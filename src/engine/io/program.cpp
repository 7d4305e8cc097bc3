/*
 * Carries a program from its arguments to its exit code. RunProgram() parses the command line,
 * answers --help or --version, or else does the set-up and calls `run`; an exception on the way
 * becomes a message and a failure code. AllFlags() joins the program's own flags with the shared
 * ones for both the parser and the help text, so the two agree. Set-up starts with the settings,
 * because the check of the CA file reads one of them.
 */
#include "engine/io/program.h"

#include <fmt/core.h>

#include <QStandardPaths>
#include <algorithm>

#include "base/text.h"
#include "config/settings.h"
#include "engine/io/application.h"
#include "engine/io/data_folder.h"
#include "engine/io/key_value_store.h"
#include "engine/io/socket_policy.h"

namespace DravikEngine {
namespace {

namespace fs = std::filesystem;

// Where the texts of --help begin, after the flags, and the least space between a flag and its text.
constexpr std::size_t kHelpColumn = 20;
constexpr std::size_t kHelpGap = 2;

std::vector<Flag> AllFlags(const ProgramInfo& program) {
  std::vector<Flag> flags = program.flags;
  flags.insert(flags.end(),
               {{"--settings", "FILE", "a JSON file of settings, laid over the defaults and any earlier one"},
                {"--assets", "DIR", "the folder of cards, art and default settings"},
                {"--data-dir", "DIR", "where the program keeps its own files"},
                {"--help", "", "show this text"},
                {"--version", "", "show the version"}});
  return flags;
}

std::string Usage(const Flag& flag) { return flag.value_name.empty() ? flag.name : flag.name + " " + flag.value_name; }

// The texts begin in one column, which a long flag moves right rather than running into its text.
void PrintHelp(const ProgramInfo& program) {
  const std::string operand = program.operand.empty() ? "" : " [" + program.operand + "]";
  fmt::print("Usage: {} [OPTION]...{}\n{}\n\n", program.name, operand, program.summary);
  const std::vector<Flag> flags = AllFlags(program);
  std::size_t column = kHelpColumn;
  // "--settings FILE" has 15 characters and needs 17 with the gap, so the column stays at 20; a
  // usage of 25 characters would move it to 27 for all flags.
  for (const Flag& flag : flags) column = std::max(column, Usage(flag).size() + kHelpGap);
  for (const Flag& flag : flags) fmt::print("  {:<{}}{}\n", Usage(flag), column, flag.help);
}

// Beside the program, or in a folder above it, as in a build tree.
fs::path FindAssets(const char* invoked_as) {
  std::error_code error;
  // On Linux this link names the running program itself, however it was called. Elsewhere the read
  // fails, and the name it was invoked by is taken relative to the current folder.
  fs::path folder = fs::read_symlink("/proc/self/exe", error);
  if (error) folder = fs::absolute(invoked_as);
  // Each pass drops the last part, so /opt/game/bin/tool leads to /opt/game/bin, /opt/game, /opt
  // and at last the root, which has no relative path and ends the loop.
  while (folder.has_relative_path()) {
    folder = folder.parent_path();
    // Asks for the settings inside, so that some other folder named "assets" on the way up is
    // passed over.
    if (fs::is_directory(folder / "assets/settings", error)) return folder / "assets";
  }
  throw DataError("no assets folder was found; name one with --assets");
}

fs::path DefaultDataFolder(const ProgramInfo& program) {
  return fs::path(QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation).toStdString()) / program.name;
}

void SetUp(const ProgramInfo& program, const CommandLine& line, const char* invoked_as) {
  Settings::Load(line.Has("--assets") ? fs::path(*line.Value("--assets")) : FindAssets(invoked_as));
  // Laid over in the order given, so a later file wins over an earlier one.
  for (const std::string& file : line.Values("--settings")) Settings::OverlayFile(file);
  // Comes after the overlays, as any of them may set `ca_file`. A bad file thus stops the program
  // at its start rather than at its first connection.
  SocketPolicy::CheckCaFile();
  DataFolder::Open(line.Has("--data-dir") ? fs::path(*line.Value("--data-dir")) : DefaultDataFolder(program));
  KeyValueStore::UseKeychain(SystemKeychain());
}

}  // namespace

CommandLine::CommandLine(const ProgramInfo& program, const std::vector<std::string>& arguments) {
  const std::vector<Flag> flags = AllFlags(program);
  for (auto argument = arguments.begin(); argument != arguments.end(); ++argument) {
    if (!argument->starts_with('-')) {
      // What follows a "?" may be a token.
      if (program.operand.empty() || !operand_.empty()) {
        throw DataError(
            fmt::format("unexpected argument \"{}\" (see --help)", argument->substr(0, argument->find('?'))));
      }
      operand_ = *argument;
      continue;
    }

    const std::size_t equals = argument->find('=');
    // Only the first "=" splits: "--data-dir=/a=b" gives the value "/a=b". Without one, find()
    // returns npos and substr() takes the whole argument.
    const std::string name = argument->substr(0, equals);
    const auto flag = std::ranges::find(flags, name, &Flag::name);
    if (flag == flags.end()) throw DataError(fmt::format("unknown option {} (see --help)", name));

    std::string value;
    if (flag->value_name.empty()) {
      if (equals != std::string::npos) throw DataError(fmt::format("{} takes no value", name));
    } else {
      // The next argument serves as the value unless it starts with "--". So "-5" can be a value,
      // while "--assets --help" leaves the value empty and is refused below.
      if (equals != std::string::npos) {
        value = argument->substr(equals + 1);
      } else if (argument + 1 != arguments.end() && !argument[1].starts_with("--")) {
        // Moves the loop's own iterator, so the value is not read again as an operand.
        value = *++argument;
      }
      if (value.empty()) throw DataError(fmt::format("{} needs a value: {}", name, flag->value_name));
    }
    // A flag without a value stores an empty string, which is enough for Has(). A name in the map
    // thus has at least one entry, and Value() can take the last.
    values_[name].push_back(value);
  }
}

std::optional<std::string> CommandLine::Value(const std::string& flag) const {
  return Has(flag) ? std::optional(values_.at(flag).back()) : std::nullopt;
}

std::vector<std::string> CommandLine::Values(const std::string& flag) const {
  return Has(flag) ? values_.at(flag) : std::vector<std::string>();
}

int CommandLine::Number(const std::string& flag, int otherwise, int min, int max) const {
  if (!Has(flag)) return otherwise;
  const std::optional<int> number = Text::Parse(*Value(flag));
  // Both bounds are allowed values. `otherwise` is returned unchecked, so a caller may pass one
  // outside the range to mean that the flag was not given.
  if (!number || *number < min || *number > max) {
    throw DataError(fmt::format("{} needs a whole number from {} to {}", flag, min, max));
  }
  return *number;
}

int RunProgram(const ProgramInfo& program, int argc, char** argv, const std::function<int(const CommandLine&)>& run) {
  try {
    const CommandLine line(program, {argv + 1, argv + argc});
    // Answered before SetUp(), so help and version work even where no assets folder or readable
    // settings exist. The command line itself must still parse.
    if (line.Has("--help")) {
      PrintHelp(program);
    } else if (line.Has("--version")) {
      fmt::print("{} {}\n", program.name, Application::Version());
    } else {
      SetUp(program, line, argv[0]);
      return run(line);
    }
    return EXIT_SUCCESS;
  } catch (const std::exception& error) {
    fmt::print(stderr, "{}: {}\n", program.name, error.what());
    return EXIT_FAILURE;
  }
}

}  // namespace DravikEngine
