#pragma once

// smarttools detect ...: the shielded-rectangle detection on a screenshot. Returns the exit code.
int runDetectCommand(int argc, char** argv);
