#include "io/ProgramModule.h"

#include <dlfcn.h>

#include <filesystem>
#include <system_error>

namespace {

std::string LoaderError()
{
    const char* error = ::dlerror();
    return error ? error : "unknown error";
}

}  // namespace

std::string ProgramModulePath(const std::string& file)
{
    std::error_code error;
    const std::filesystem::path program = std::filesystem::read_symlink("/proc/self/exe", error);
    if (error)
        return file;
    return (program.parent_path().parent_path() / "lib" / "tavra" / "modules" / file).string();
}

void* LoadProgramModule(const std::string& file, const char* entry)
{
    const std::string beside = ProgramModulePath(file);
    std::error_code error;
    // A module beside the program that cannot be loaded is reported as it
    // is, never passed over for another one elsewhere.
    const bool besideExists = std::filesystem::exists(beside, error);
    void* module = ::dlopen(besideExists ? beside.c_str() : file.c_str(), RTLD_NOW | RTLD_LOCAL);
    if (!module) {
        const std::string reason = LoaderError();
        throw CProgramModuleError(besideExists
                                      ? "Tavra's module " + beside + " cannot be loaded: " + reason
                                      : "Tavra's module " + beside +
                                            " is missing; reinstall Tavra (" + reason + ").");
    }
    ::dlerror();
    void* symbol = ::dlsym(module, entry);
    if (!symbol)
        throw CProgramModuleError("Tavra's module " + (besideExists ? beside : file) +
                                  " is not the one this program was built with: it has no " +
                                  entry + ".");
    return symbol;
}
