#pragma once

#include "modelrunner/JuxModelRunnerGlobal.h"

#include <QByteArray>
#include <QString>

// The model's bytes as they come from the caller: only their head may be scrambled.
namespace ModelSource {

// Bytes of the head that a key scrambles.
constexpr int ScrambledHeadBytes = 16384;

// XORs the first 16 KiB with the key's UTF-8 form, repeated; a key of another length than 16
// bytes leaves the bytes as they are. Its own inverse.
JUXMODELRUNNER_EXPORT void descramble(QByteArray& bytes, const QString& modelKey);

} // namespace ModelSource
