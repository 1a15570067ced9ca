#include "cli/CliApp.h"

int main(int argc, char** argv)
{
    return RunTavraCli(argc, argv);
}
