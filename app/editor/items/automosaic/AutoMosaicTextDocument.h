#pragma once

#include "platform/kits/JuxOcrTextBlockList.h"

#include <QJsonDocument>

// A recognition result as the object selector reads it: "blocks", each with its "box" (four
// corners) and its "textLines" in the recognition's own line form.
QJsonDocument selectorTextDocument(const JuxOcr::TextBlockList& result);
