// Waiting that keeps the calling thread's messages flowing: the caller's timers, windows and
// buttons go on working inside the wait.
#pragma once

namespace plat {
class Window;
}

namespace halvorsk {

// Returns 0 once the system clock has passed the moment of the call plus seconds * 1000 ms
// (truncated), handling the thread's pending events meanwhile (at least once, even for 0 s).
int Wait(double seconds);

// Handles the events already waiting for the thread, for at most ms of system time, and
// returns as soon as none is left; nothing when the window no longer exists.
void sleep(long ms, plat::Window* wnd);

}  // namespace halvorsk
