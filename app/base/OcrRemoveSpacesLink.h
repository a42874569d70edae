#pragma once

#include <QObject>

// Writes the remove-spaces choice of a result dialog to the settings, so the next dialog starts
// with it. A child of the dialog.
class OcrRemoveSpacesLink : public QObject
{
    Q_OBJECT
public:
    explicit OcrRemoveSpacesLink(QObject* dialog);

public slots:
    void onRemoveSpacesChanged(bool on);
};
