#pragma once

int runDetectCommand(int argc, char** argv);
