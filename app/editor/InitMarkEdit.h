#pragma once

// Start-up of the annotation editor, once per process before any canvas exists: the tool
// defaults with the common colour, the kind registry and the default tool order.
void initMarkEdit();
