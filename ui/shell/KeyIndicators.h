#pragma once

#include <optional>

// Whether Caps Lock, Num Lock and Scroll Lock are on, where the platform
// tells (an X11 display); nothing for a key whose state cannot be read.
struct LockKeyState {
    std::optional<bool> capsLock;
    std::optional<bool> numLock;
    std::optional<bool> scrollLock;
};

LockKeyState ReadLockKeyState();
