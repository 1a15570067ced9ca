#pragma once

#include "ui/shell/CommandIds.h"

#include <QIcon>

// The application's icon (a two-bladed propeller), the document icon (a
// page with the propeller) and the toolbar's button images: the desktop
// theme's where it has them, else Qt's standard ones, else our own drawings.
QIcon ApplicationIcon();
QIcon DocumentIcon();
QIcon ToolbarIcon(CommandId id);
