#include "zoneprobe/VornUIElement.h"

VornUIElement::~VornUIElement() = default;
