// The user the tests act as when they need another one than their own (nobody), which only a
// root test process can. A test without it skips and says why.
#pragma once

#include <sys/types.h>
#include <unistd.h>

constexpr uid_t kAnotherUser = 65534;
constexpr char kNoAnotherUser[] = "skipped: acting as another user (uid 65534) needs a root test process";

inline bool CanActAsAnotherUser() { return geteuid() == 0; }
