#pragma once

#include <QObject>

#include <functional>
#include <map>
#include <memory>
#include <string>

// QtTest classes register themselves by name; the test main runs the one
// named on its command line (CTest gives each its own process), or all.
using UiTestFactory = std::function<std::unique_ptr<QObject>()>;
std::map<std::string, UiTestFactory>& UiTestRegistry();

struct UiTestRegistration {
    UiTestRegistration(const char* name, UiTestFactory factory) { UiTestRegistry()[name] = std::move(factory); }
};

#define TAVRA_UI_TEST(Class) \
    static const UiTestRegistration Class##Registration(#Class, [] { return std::make_unique<Class>(); })
