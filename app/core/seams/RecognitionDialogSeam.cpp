#include "core/seams/RecognitionDialogSeam.h"

bool RecognitionDialogSeam::openTableRecognition(const TableRequest& request)
{
    Q_UNUSED(request);
    return seamNotAvailable("RecognitionDialogSeam::openTableRecognition", true);
}

bool RecognitionDialogSeam::openFormulaRecognition(const QImage& image, std::function<void()> closeSource)
{
    Q_UNUSED(image);
    Q_UNUSED(closeSource);
    return seamNotAvailable("RecognitionDialogSeam::openFormulaRecognition", true);
}

bool RecognitionDialogSeam::showCodeResults(const QImage& image, QWidget* parent)
{
    Q_UNUSED(image);
    Q_UNUSED(parent);
    return seamNotAvailable("RecognitionDialogSeam::showCodeResults", true);
}
