#include "ui/shell/KeyIndicators.h"

#include <QGuiApplication>

#ifdef TAVRA_HAVE_X11
#include <QtGui/qguiapplication_platform.h>
// Last: Xlib's macros (None, Bool, Status) would clash with names above.
#include <X11/XKBlib.h>
#endif

#ifdef TAVRA_HAVE_X11
namespace {

std::optional<bool> Indicator(Display* display, const char* name)
{
    const Atom atom = XInternAtom(display, name, True);
    if (atom == 0)
        return std::nullopt;
    int on = 0;
    if (!XkbGetNamedIndicator(display, atom, nullptr, &on, nullptr, nullptr))
        return std::nullopt;
    return on != 0;
}

}  // namespace
#endif

LockKeyState ReadLockKeyState()
{
    LockKeyState state;
#ifdef TAVRA_HAVE_X11
    if (qGuiApp == nullptr)
        return state;
    auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    if (x11 == nullptr || x11->display() == nullptr)
        return state;
    Display* display = x11->display();
    state.capsLock = Indicator(display, "Caps Lock");
    state.numLock = Indicator(display, "Num Lock");
    state.scrollLock = Indicator(display, "Scroll Lock");
#endif
    return state;
}
