#pragma once

// Registers the value types of pin data under their fixed names with their stream operators,
// so stored QVariant values read back. Call once before any pin data is read.
void RegisterStreamMetaTypes();
