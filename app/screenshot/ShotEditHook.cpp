#include "screenshot/ShotEditHook.h"

ShotEditHook::~ShotEditHook() = default;
