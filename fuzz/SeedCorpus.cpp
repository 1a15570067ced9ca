#include "fuzz/SeedCorpus.h"

#include "document/TavrinDoc.h"
#include "fuzz/OpenCaseFromBytes.h"

#include <limits>

namespace {

std::string StoredWithName(const std::string& name)
{
    CTavrinDoc document;
    document.m_caseName = name;
    return StoreCase(document);
}

// The default case's 84 bytes of values, after its name.
std::string DefaultValues()
{
    CTavrinDoc document;
    const std::string bytes = StoreCase(document);
    return bytes.substr(bytes.size() - 84);
}

std::string Bytes(std::initializer_list<unsigned char> values)
{
    return std::string(values.begin(), values.end());
}

// "Prop \u00fc\u20ac" as UTF-16LE: seven characters, one outside Latin-1.
std::string WideName()
{
    std::string text;
    for (char16_t unit : u"Prop \u00fc\u20ac") {
        if (unit == 0)
            break;
        text += static_cast<char>(unit & 0xFF);
        text += static_cast<char>(unit >> 8);
    }
    return text;
}

std::string StoredCase(void (*change)(CPropellerCase&))
{
    CTavrinDoc document;
    change(document.m_case);
    return StoreCase(document);
}

}  // namespace

std::vector<CaseFileSeed> SeedCorpus()
{
    const std::string full = StoredWithName("Default Prop Case - An F2C Example");
    const std::string values = DefaultValues();
    const std::string wide = WideName();
    std::vector<CaseFileSeed> seeds = {
        {"default", full},
        {"prefix1-empty-name", StoredWithName("")},
        {"prefix1-254", StoredWithName(std::string(254, 'a'))},
        {"prefix3-255", StoredWithName(std::string(255, 'b'))},
        {"prefix3-short", Bytes({0xFF, 0x03, 0x00}) + "abc" + values},
        {"prefix7-65534", StoredWithName(std::string(65534, 'c'))},
        {"prefix7-short", Bytes({0xFF, 0xFF, 0xFF, 0x03, 0x00, 0x00, 0x00}) + "abc" + values},
        {"wide-prefix1", Bytes({0xFF, 0xFE, 0xFF, 0x07}) + wide + values},
        {"wide-prefix3", Bytes({0xFF, 0xFE, 0xFF, 0xFF, 0x07, 0x00}) + wide + values},
        {"wide-prefix7",
         Bytes({0xFF, 0xFE, 0xFF, 0xFF, 0xFF, 0xFF, 0x07, 0x00, 0x00, 0x00}) + wide + values},
        {"trailing-bytes", full + "junk after the blade count"},
        {"zero-blades", StoredCase([](CPropellerCase& c) { c.m_numBlades = 0; }), false,
         "The number of blades is 0; it must be from 1 to 25."},
        {"nan-altitude", StoredCase([](CPropellerCase& c) {
             c.m_pressureAltitude = std::numeric_limits<double>::quiet_NaN();
         }),
         false, "The pressure altitude is nan; it must be a finite number."},
        {"infinite-airspeed", StoredCase([](CPropellerCase& c) {
             c.m_airspeed = std::numeric_limits<double>::infinity();
         }),
         false, "The airspeed is inf; it must be a finite number."},
        {"outside-the-dialogs", StoredCase([](CPropellerCase& c) {
             c.m_numBlades = 25;
             c.m_temperature = -1e300;
             c.m_engineSpeed = 0.0;
             c.m_relativeHumidity = 4.9e-324;
         })},
        {"hundred-stations", StoredCase([](CPropellerCase& c) {
             c.m_diameter = 0.21;
             c.m_stationSpacing = 0.001;
         })},
    };
    for (std::size_t cut : {1u, 20u, 35u, 100u, 118u})
        seeds.push_back({"truncated-" + std::to_string(cut), full.substr(0, cut), false});
    return seeds;
}

