#pragma once

#include <stdexcept>
#include <string>

// A shared object of Tavra's own that a program loads while it runs, the
// first time it needs what the module holds, so that a program which never
// needs it never pays for loading it and the libraries it links (the CAD
// kernel, Qt 3D).
//
// The module is looked for at <the program's folder>/../lib/tavra/modules/<file>,
// where the installed package and the build tree both put it beside the
// programs, then by the dynamic loader's own search (a test program of the
// build tree carries the modules' folder in its run path; under
// AddressSanitizer, whose dlopen stands in for the program's own and so hides
// the program's run path, the sanitize tests name the folder in
// LD_LIBRARY_PATH instead). It is never
// unloaded: the libraries it links keep state for the process's life.

// The module could not be loaded, or is not the one this program was built
// with; what() says which file and why, for the user.
class CProgramModuleError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Loads the module file (once: a second call finds it loaded) and returns
// the address of its symbol entry. Throws CProgramModuleError.
void* LoadProgramModule(const std::string& file, const char* entry);

// Where LoadProgramModule looks first for the module file.
std::string ProgramModulePath(const std::string& file);

// The table of functions a module's entry (a function without arguments)
// gives, once thisBuilds has found it to be of this program's build; throws
// CProgramModuleError otherwise, as LoadProgramModule does.
template <typename Table>
const Table& LoadModuleTable(const std::string& file, const char* entry,
                             bool (*thisBuilds)(const Table&))
{
    using Entry = const Table* (*)();
    const auto tableOf = reinterpret_cast<Entry>(LoadProgramModule(file, entry));
    const Table* table = tableOf();
    if (table == nullptr || !thisBuilds(*table))
        throw CProgramModuleError("Tavra's module " + ProgramModulePath(file) +
                                  " is not the one this program was built with.");
    return *table;
}
