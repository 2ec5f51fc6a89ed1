/*
 * Hands the command line to Program::run() and returns its exit code.
 */
#include "program.h"

int main(int argc, char *argv[])
{
    return Program::run(argc, argv);
}
