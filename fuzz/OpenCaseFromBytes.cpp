#include "fuzz/OpenCaseFromBytes.h"

#include "document/Archive.h"
#include "document/TavrinDoc.h"
#include "io/FileException.h"
#include "report/ComposeReport.h"
#include "report/ReportText.h"

#include <cstdint>

namespace {

constexpr std::size_t kValueBytes = 84;  // ten doubles and the blade count

// Where the name's characters start, how many there are, and whether they
// are 16-bit.
struct NameField {
    std::size_t start = 0;
    std::uint64_t length = 0;
    bool wide = false;
};

std::optional<NameField> DecodeName(std::string_view bytes)
{
    const auto byte = [&](std::size_t i) {
        return static_cast<std::uint64_t>(static_cast<unsigned char>(bytes[i]));
    };
    NameField name;
    std::size_t pos = 0;
    for (;;) {
        if (pos + 1 > bytes.size())
            return std::nullopt;
        name.length = byte(pos++);
        if (name.length < 0xFF)
            break;
        if (pos + 2 > bytes.size())
            return std::nullopt;
        name.length = byte(pos) | byte(pos + 1) << 8;
        pos += 2;
        if (name.length == 0xFFFE) {
            name.wide = true;
            continue;
        }
        if (name.length < 0xFFFF)
            break;
        if (pos + 4 > bytes.size())
            return std::nullopt;
        name.length = byte(pos) | byte(pos + 1) << 8 | byte(pos + 2) << 16 | byte(pos + 3) << 24;
        pos += 4;
        break;
    }
    name.start = pos;
    return name;
}

}  // namespace

std::string StoreCase(CTavrinDoc& document)
{
    std::string bytes;
    CArchive archive(bytes);
    document.Serialize(archive);
    archive.Flush();
    return bytes;
}

CaseBytesOutcome OpenCaseFromBytes(std::string_view bytes)
{
    CaseBytesOutcome outcome;
    CTavrinDoc document;
    if (!bytes.empty()) {
        try {
            CArchive archive(bytes);
            document.Serialize(archive);
        } catch (const CArchiveException& error) {
            outcome.message = error.what();
            return outcome;
        } catch (const CCaseRefusedException& error) {
            outcome.message = error.what();
            return outcome;
        } catch (const CCaseNameTooLongException& error) {
            outcome.message = error.what();
            return outcome;
        }
    }

    const auto lines = ComposeReport(document);
    outcome.reportLines = lines.size();
    outcome.reportText = ReportFileText(lines);

    outcome.storedOnce = StoreCase(document);
    CTavrinDoc reloaded;
    CArchive archive(std::string_view{outcome.storedOnce});
    reloaded.Serialize(archive);
    outcome.storedTwice = StoreCase(reloaded);
    return outcome;
}

std::optional<std::string> FaultIn(std::string_view input, const CaseBytesOutcome& outcome)
{
    if (!outcome.Opened())
        return std::nullopt;
    if (outcome.storedOnce != outcome.storedTwice)
        return "stored, loaded and stored again, the case file changed";
    if (input.empty())
        return std::nullopt;  // the default case
    const auto name = DecodeName(input);
    if (!name)
        return "a case opened from a file whose name prefix is cut short";
    const std::uint64_t nameBytes = name->wide ? 2 * name->length : name->length;
    if (name->start + nameBytes + kValueBytes > input.size())
        return "a case opened from a file too short to hold it";
    const std::string_view stored = outcome.storedOnce;
    if (stored.size() < kValueBytes ||
        stored.substr(stored.size() - kValueBytes) != input.substr(name->start + nameBytes, kValueBytes))
        return "the values saved again differ from the values read";
    if (name->wide)
        return std::nullopt;  // converted to 8 bits: a pair of 16-bit units becomes one '?'
    const std::size_t prefix = name->length < 0xFF ? 1 : name->length < 0xFFFE ? 3 : 7;
    if (stored.size() != prefix + nameBytes + kValueBytes ||
        stored.substr(prefix, nameBytes) != input.substr(name->start, nameBytes))
        return "the name saved again differs from the name read";
    return std::nullopt;
}
