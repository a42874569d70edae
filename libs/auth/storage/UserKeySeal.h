#pragma once

#include <QByteArray>

namespace JuxAuth {

// Sealing under a 32-byte key as one blob: nonce, ciphertext, tag (AES-256-GCM).
namespace UserKeySeal {

constexpr int kOverhead = 28;

bool seal(const QByteArray& plaintext, const QByteArray& key, const QByteArray& associatedData, QByteArray& blob);
bool open(const QByteArray& blob, const QByteArray& key, const QByteArray& associatedData, QByteArray& plaintext);

// The per-user local key (JuxLocalSecret), created on first use; empty when it can't be had.
QByteArray localUserKey();

} // namespace UserKeySeal
} // namespace JuxAuth
