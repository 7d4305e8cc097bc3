#pragma once

namespace DravikEngine {

// The request pipeline only logs a reply that it cannot read, such as a public network's sign-in page. So a screen that
// waits for it gives up by itself, after this many seconds.
inline constexpr double kReplyPatienceSeconds = 15;

}  // namespace DravikEngine
