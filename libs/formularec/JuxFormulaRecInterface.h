#pragma once

#include "formularec/JuxFormulaRecGlobal.h"

#include <QImage>
#include <QObject>
#include <QStringList>

// Turns one image into the LaTeX sources of the formulas in it. Each recognize() ends in exactly
// one of the two signals, later or at once; a request replaced by a later recognize() ends in none.
class JUXFORMULAREC_EXPORT JuxFormulaRecInterface : public QObject
{
    Q_OBJECT
public:
    explicit JuxFormulaRecInterface(QObject* parent = nullptr);

    virtual void recognize(const QImage& image) = 0;

signals:
    void onRecognize(QStringList results);
    void onError(QString error);
};
