#pragma once

#include "document/TavrinDoc.h"

#include <string>

// The two cases the save loop alternates between: different names (one needs
// the 3-byte length prefix), lengths and values, so that any mix or cut of
// the two files is told apart from both.
inline void MakeFirstLoopCase(CTavrinDoc& document)
{
    document.m_caseName = "old";
    document.Recompute();
}

inline void MakeSecondLoopCase(CTavrinDoc& document)
{
    document.m_caseName = "new " + std::string(300, 'n');
    document.m_case.m_diameter = 0.2;
    document.m_case.m_numBlades = 3;
    document.Recompute();
}
