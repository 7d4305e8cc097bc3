// An event dispatcher whose cost follows the sockets that are busy. Qt's own hands the kernel every socket each time it
// wakes, and that would be most of the work of a server with two thousand players.
#pragma once

namespace DravikEngine {

// Call before the application object is made. Where there is no epoll, Qt's own dispatcher stays.
void UseEpollDispatcher();

}  // namespace DravikEngine
