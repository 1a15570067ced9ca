#pragma once

#include <string>
#include <string_view>

class CTavrinDoc;

// The ending of a case file's name.
inline constexpr std::string_view kCaseFileExtension = ".tvr";

// The name Save As proposes for the document: its path, or for a document
// without one its title cut before the first of " #%;/\" and ".tvr". The
// exports propose it with their own ending.
std::string ProposedCaseFileName(const CTavrinDoc& document);
