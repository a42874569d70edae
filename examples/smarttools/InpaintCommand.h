#pragma once

// smarttools inpaint IMAGE MASK MODE OUTPUT [MODEL]: erases the mask's non-black pixels of IMAGE
// and writes the fill (transparent elsewhere) as a PNG. Returns the exit code.
int runInpaintCommand(int argc, char** argv);
