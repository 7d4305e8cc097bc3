/*
 * Turns the counts of several processes into one wave's figures, and judges the run. BeginWindow
 * clears most of a tally, NoteReply then gathers reply times in it, and WaveReport::Of adds the
 * tallies up.
 */
#include "apps/load/figures.h"

#include <algorithm>
#include <cmath>

namespace DravikEngine::Load {
namespace {

double Percentile(const std::vector<double>& sorted, double share) {
  if (sorted.empty()) return 0;
  return Tenths(sorted[static_cast<std::size_t>(std::ceil(share * static_cast<double>(sorted.size()))) - 1]);
}

}  // namespace

double Tenths(double value) { return std::round(value * 10) / 10; }

void Tally::BeginWindow(Clock::time_point now) {
  // Fields not named below, the reply times among them, go back to their defaults.
  const Tally opening = *this;
  *this = Tally{.matches_lost = opening.matches_lost,
                .drop_outs = opening.drop_outs,
                .cut_off = opening.cut_off,
                .seats_regained = opening.seats_regained,
                .cut_by_blink = opening.cut_by_blink,
                .regained_after_blink = opening.regained_after_blink};
  // Set last, since the assignment above resets it as well.
  window_began = now;
}

void Tally::NoteReply(Clock::time_point asked_at, Clock::time_point heard_at) {
  if (asked_at >= window_began)
    reply_ms.push_back(std::chrono::duration<double, std::milli>(heard_at - asked_at).count());
}

WaveReport WaveReport::Of(const std::vector<Tally>& tallies) {
  WaveReport wave;
  std::vector<double> replies;
  for (const Tally& tally : tallies) {
    wave.commands += tally.commands;
    wave.matches_finished += tally.matches_finished;
    wave.matches_lost += tally.matches_lost;
    wave.rubbish += tally.rubbish;
    wave.drop_outs += tally.drop_outs;
    wave.cut_off += tally.cut_off;
    wave.seats_regained += tally.seats_regained;
    wave.cut_by_blink += tally.cut_by_blink;
    wave.regained_after_blink += tally.regained_after_blink;
    replies.insert(replies.end(), tally.reply_ms.begin(), tally.reply_ms.end());
  }
  std::ranges::sort(replies);
  wave.replies_timed = static_cast<int>(replies.size());
  wave.reply_p50_ms = Percentile(replies, 0.5);
  wave.reply_p99_ms = Percentile(replies, 0.99);
  wave.reply_max_ms = Percentile(replies, 1);
  return wave;
}

// Any count but zero fails its wave.
bool Report::Passed() const { return !cut_short && std::ranges::none_of(waves, &WaveReport::matches_lost); }

}  // namespace DravikEngine::Load
