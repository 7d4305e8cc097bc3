/*
 * Turns ISO 8601 text into UTC milliseconds and back. ParseDate sends one Scanner through date,
 * time of day and zone offset in that order; each step takes its characters off the front and
 * notes failures in `ok`, which is looked at once, at the end.
 */
#include "base/date.h"

#include <fmt/core.h>

#include "base/text.h"

namespace DravikEngine {
namespace {

using namespace std::chrono;

// Takes a date's text apart from the left, and remembers whether anything was amiss.
struct Scanner {
  std::string_view rest;
  bool ok = true;

  bool AtDigit() const { return !rest.empty() && rest.front() >= '0' && rest.front() <= '9'; }

  bool Skip(char expected) {
    if (!rest.starts_with(expected)) return false;
    rest.remove_prefix(1);
    return true;
  }

  void Expect(char expected) { ok = Skip(expected) && ok; }

  int Number(int digits, int largest) {
    int value = 0;
    for (; digits > 0 && AtDigit(); --digits, rest.remove_prefix(1)) value = value * 10 + (rest.front() - '0');
    // Too few digits leave `digits` above 0, so "7:05" fails as an hour.
    ok = ok && digits == 0 && value <= largest;
    return value;
  }
};

TimeSpan ScanTimeOfDay(Scanner& scan) {
  TimeSpan time = hours(scan.Number(2, 23));
  scan.Expect(':');
  time += minutes(scan.Number(2, 59));
  if (scan.Skip(':')) time += seconds(scan.Number(2, 60));
  if (scan.Skip('.')) {
    // ".25" adds 200 and then 50 milliseconds. From the fourth digit on the weight is 0, so finer
    // digits are read and dropped.
    for (int weight = 100; scan.AtDigit(); weight /= 10) time += milliseconds(weight * scan.Number(1, 9));
  }
  return time;
}

TimeSpan ScanZoneOffset(Scanner& scan) {
  const bool east = scan.Skip('+');
  if (!east && !scan.Skip('-')) {
    scan.Skip('Z');
    return {};
  }
  TimeSpan offset = hours(scan.Number(2, 23));
  if (scan.Skip(':') || scan.AtDigit()) offset += minutes(scan.Number(2, 59));
  return east ? offset : -offset;
}

}  // namespace

DateTime SystemNow() { return floor<TimeSpan>(system_clock::now()); }

std::optional<DateTime> ParseDate(std::string_view text) {
  Scanner scan{Text::Trim(text)};
  const year y(scan.Number(4, 9999));
  scan.Expect('-');
  const month m(scan.Number(2, 12));
  scan.Expect('-');
  const year_month_day date = y / m / day(scan.Number(2, 31));
  // Catches dates such as 30 February before they are turned into days.
  if (!date.ok()) return std::nullopt;

  DateTime time = sys_days(date);
  if (scan.Skip('T') || scan.Skip(' ')) {
    time += ScanTimeOfDay(scan);
    // East of Greenwich is ahead of UTC: 18:30+02:00 becomes 16:30.
    time -= ScanZoneOffset(scan);
  }
  if (!scan.ok || !scan.rest.empty()) return std::nullopt;
  return time;
}

std::string FormatDate(DateTime time) {
  // Rounds down, also before 1970, so that the time of day is never negative.
  const sys_days midnight = floor<days>(time);
  const year_month_day date(midnight);
  const hh_mm_ss clock(time - midnight);
  return fmt::format("{:04}-{:02}-{:02}T{:02}:{:02}:{:02}.{:03}Z", int(date.year()), unsigned(date.month()),
                     unsigned(date.day()), clock.hours().count(), clock.minutes().count(), clock.seconds().count(),
                     clock.subseconds().count());
}

}  // namespace DravikEngine
