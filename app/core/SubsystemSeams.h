#pragma once

// Puts the program's implementations of the seams in place of their defaults; once, at start-up,
// before anything asks them. A seam whose default is the service itself keeps it (its header
// says which).
void InstallSubsystemSeams();
