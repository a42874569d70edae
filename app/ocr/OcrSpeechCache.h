#pragma once

#include <QByteArray>
#include <QString>

// Spoken segments kept for the next reading of the same text. The folder belongs to the user
// alone (a shared temporary folder would let another user plant or link files there), a file is
// named by a SHA-256 of its text and language, and appears only once it is completely written.
class OcrSpeechCache
{
public:
    // The folder "SpeechCache" in the program's temporary folder, or `folder` for tests.
    explicit OcrSpeechCache(const QString& folder = QString());

    QString folder() const { return mFolder; }
    // Where the segment's audio is kept; empty when the folder is not private and cannot be made so.
    QString pathFor(const QString& text, const QString& language) const;
    // A cached file that is ours to play: a regular file, not a link.
    bool contains(const QString& path) const;
    // Writes the whole file or nothing; readable by the user only.
    bool store(const QString& path, const QByteArray& wav) const;

private:
    bool ensurePrivateFolder() const;

    QString mFolder;
};
