#pragma once

#include <optional>
#include <string>

// A settings file QSettings would read that exists but is neither a regular
// file nor a folder (a FIFO, a device, a socket): QSettings would block on
// a FIFO before the first window shows, so such settings are left alone.
// Looks where QSettings looks for the application's settings (the user's
// and the system's configuration folders, the application's file and the
// organisation's), without making a QSettings object. Call after the
// organisation and application names are set.
std::optional<std::string> UnusableSettingsFile();
