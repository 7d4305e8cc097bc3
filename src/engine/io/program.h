// What every program's main does first: the command line, the settings and the data folder.
//
//   int main(int argc, char** argv) {
//     return RunProgram({.name = "dravik-server", .summary = "..."}, argc, argv, [](const CommandLine& line) {
//       HeadlessApp app;
//       Loop loop;
//       ...
//       return RunLoop(loop);
//     });
//   }
#pragma once

#include <filesystem>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace DravikEngine {

struct Flag {
  std::string name;        // "--scene"
  std::string value_name;  // "NAME"; empty for a flag that takes no value.
  std::string help;
};

struct ProgramInfo {
  std::string name;
  std::string summary;
  std::vector<Flag> flags;  // Besides --settings, --assets, --data-dir, --help and --version.
  std::string operand;      // "URL", if the program takes one argument that is not a flag.
};

class CommandLine {
 public:
  // Takes "--flag VALUE" and "--flag=VALUE"; of a repeated flag the last holds. Throws DataError.
  CommandLine(const ProgramInfo& program, const std::vector<std::string>& arguments);

  bool Has(const std::string& flag) const { return values_.contains(flag); }
  std::optional<std::string> Value(const std::string& flag) const;
  // Every one that was given, in order.
  std::vector<std::string> Values(const std::string& flag) const;

  // Throws DataError for a value that is not a whole number from `min` to `max`.
  int Number(const std::string& flag, int otherwise, int min, int max) const;

  const std::string& Operand() const { return operand_; }

 private:
  std::map<std::string, std::vector<std::string>> values_;
  std::string operand_;
};

// Answers --help and --version, or else loads the settings, opens the data folder and gives what `run` returns.
// Whatever is thrown on the way, by `run` too, becomes one line on standard error and a non-zero result.
int RunProgram(const ProgramInfo& program, int argc, char** argv, const std::function<int(const CommandLine&)>& run);

}  // namespace DravikEngine
