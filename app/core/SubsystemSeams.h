#pragma once

// Puts the real implementations of the seams whose subsystems are built in place of their
// defaults; once, at start-up, before anything asks them. Seams of subsystems not built yet
// keep their stand-ins (each header says which).
void InstallSubsystemSeams();
