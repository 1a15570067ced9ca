#pragma once

#include <clocale>
#include <string>

// Puts the process locale back as it was, however the test ends.
class LocaleRestorer {
public:
    LocaleRestorer() : m_saved(std::setlocale(LC_ALL, nullptr)) {}
    ~LocaleRestorer() { std::setlocale(LC_ALL, m_saved.c_str()); }
    LocaleRestorer(const LocaleRestorer&) = delete;
    LocaleRestorer& operator=(const LocaleRestorer&) = delete;

private:
    std::string m_saved;
};
