// Saves one case file over and over, alternating between two cases, until it
// is killed: the victim of the kill test in SaveFaultsTest.cpp.
//   tavra_save_loop CASEFILE
// Writes "ready\n" to the standard output before the first save and one '+'
// after every completed save; text reports go to the working directory.
#include "document/TavrinDoc.h"
#include "storage/CaseFiles.h"
#include "tests/storage/helpers/SaveLoopCases.h"

#include <cstdio>
#include <unistd.h>

namespace {

void Say(const char* text, std::size_t size)
{
    if (::write(STDOUT_FILENO, text, size) < 0)
        std::_Exit(3);  // the test has gone; nobody is listening
}

}  // namespace

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::fputs("usage: tavra_save_loop CASEFILE\n", stderr);
        return 2;
    }
    CTavrinDoc first;
    CTavrinDoc second;
    MakeFirstLoopCase(first);
    MakeSecondLoopCase(second);
    Say("ready\n", 6);
    for (;;) {
        for (CTavrinDoc* document : {&first, &second}) {
            try {
                SaveCaseFile(*document, argv[1]);
            } catch (const CCaseFileError& error) {
                std::fprintf(stderr, "%s\n", error.what());
                return 1;
            }
            Say("+", 1);
        }
    }
}
