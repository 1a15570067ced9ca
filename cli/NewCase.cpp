#include "cli/NewCase.h"

#include "document/Archive.h"
#include "document/TavrinDoc.h"
#include "input/EntryLength.h"
#include "input/InputFields.h"
#include "propeller/CaseComputability.h"
#include "text/Windows1252.h"

std::vector<std::string> ApplyCaseEntries(CTavrinDoc& document, const CaseEntries& given)
{
    std::vector<std::string> messages;
    CPropellerCase edited = document.m_case;
    for (const auto& [info, text] : given.entries) {
        if (const auto tooLong = WhyEntryTooLong(text)) {
            messages.push_back("--" + std::string(info->option) + ": " + *tooLong);
            continue;
        }
        const FieldResult<double> read = ReadInputField(*info, text);
        if (read)
            WriteEntryValue(edited, *info, *read.value);
        else
            messages.push_back("--" + std::string(info->option) + ": " + read.message);
    }
    if (messages.empty()) {
        if (auto reason = WhyNotComputable(edited))
            messages.push_back(std::move(*reason));
    }
    if (!messages.empty())
        return messages;

    std::optional<std::string> name;
    if (given.name)
        name = Utf8ToWindows1252(*given.name);
    document.SetCase(name, InputsOf(edited));
    return messages;
}

std::string CaseFileBytes(CTavrinDoc& document)
{
    std::string bytes;
    CArchive archive(bytes);
    document.Serialize(archive);
    archive.Flush();
    return bytes;
}
