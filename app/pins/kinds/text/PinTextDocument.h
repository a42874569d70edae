#pragma once

#include <QTextDocument>

// The document of a text pin: pinned HTML is shown as it stands, without fetching anything it
// points at (no remote images, no local files named by the clipboard).
class PinTextDocument : public QTextDocument
{
    Q_OBJECT
public:
    using QTextDocument::QTextDocument;

protected:
    QVariant loadResource(int type, const QUrl& name) override;
};
