// The smart editing tools from the command line: inpainting, and the detection of what a
// screenshot may need covered.
#include "DetectCommand.h"
#include "InpaintCommand.h"

#include <QCoreApplication>

#include <cstring>
#include <iostream>

int main(int argc, char** argv)
{
    if (argc < 2) {
        std::cerr << "usage: " << argv[0] << " inpaint|detect ..." << std::endl;
        return 2;
    }
    // For the image format plugins; nothing here needs a display.
    QCoreApplication app(argc, argv);
    if (std::strcmp(argv[1], "inpaint") == 0) {
        return runInpaintCommand(argc, argv);
    }
    if (std::strcmp(argv[1], "detect") == 0) {
        return runDetectCommand(argc, argv);
    }
    std::cerr << "unknown command: " << argv[1] << std::endl;
    return 2;
}
