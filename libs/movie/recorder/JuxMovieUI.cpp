#include "movie/recorder/JuxMovieUI.h"

#include "movie/recorder/JuxMultiTrackRecorder.h"

class JuxMovieUIPrivate
{
};

JuxMovieUI::JuxMovieUI(QObject* parent) : QObject(parent), d(std::make_unique<JuxMovieUIPrivate>()) {}

JuxMovieUI::~JuxMovieUI() = default;

JuxMultiTrackRecorder* JuxMovieUI::createMultiTrackRecorder()
{
    return new JuxMultiTrackRecorder(this);
}

QString JuxMovieUI::version()
{
    return QStringLiteral("2.0.0-multitrack");
}
