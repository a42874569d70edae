#pragma once

#include "editor/items/comment/EmbedTextParam.h"

// The style new comments start with, remembered in the local key store ("EmbedText..." keys).
namespace EmbedTextStyleStore {

EmbedTextParam remembered();
void remember(const EmbedTextParam& style);

} // namespace EmbedTextStyleStore
