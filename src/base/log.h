// The program's log. Safe on any thread. Passwords, tokens and personal data never go into it.
#pragma once

#include <fmt/core.h>

#include <functional>
#include <string_view>

namespace DravikEngine::Log {

enum class Level { Info, Warning, Error };

using Sink = std::function<void(Level, std::string_view)>;

// Sends every line to `sink` (to standard error when it is empty) and returns the sink it replaces.
Sink SetSink(Sink sink);

void Write(Level level, std::string_view line);

template <class... Args>
void Info(fmt::format_string<Args...> format, Args&&... args) {
  Write(Level::Info, fmt::format(format, std::forward<Args>(args)...));
}

template <class... Args>
void Warning(fmt::format_string<Args...> format, Args&&... args) {
  Write(Level::Warning, fmt::format(format, std::forward<Args>(args)...));
}

template <class... Args>
void Error(fmt::format_string<Args...> format, Args&&... args) {
  Write(Level::Error, fmt::format(format, std::forward<Args>(args)...));
}

}  // namespace DravikEngine::Log
