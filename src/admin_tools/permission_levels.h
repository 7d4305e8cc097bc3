#pragma once

namespace DravikEngine {

// From this permission level upward an account is an administrator's. A player's is 1.
inline constexpr int kAdminLevel = 10;

}  // namespace DravikEngine
