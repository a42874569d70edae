#pragma once

#include "movie/JuxMovieGlobal.h"

#include <QObject>
#include <QString>

// A self-check of the recorder facade that starts no recording, and a fixed report of what the
// engine integrates.
class JUXMOVIE_EXPORT JuxMovieMultiTrackTest : public QObject
{
    Q_OBJECT
public:
    explicit JuxMovieMultiTrackTest(QObject* parent = nullptr);
    ~JuxMovieMultiTrackTest() override;

    static bool testBasicFunctionality();
    static bool testMultiTrackRecording();
    static bool testUIComponents();
    static QString getFeatureInfo();
};
