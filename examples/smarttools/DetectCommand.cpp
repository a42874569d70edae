#include "DetectCommand.h"

#include <iostream>

int runDetectCommand(int, char**)
{
    std::cerr << "detect: not built" << std::endl;
    return 2;
}
