#pragma once

// The whole schema registered once per process, on the process-wide store.
void ensureSchemaRegistered();
