#include "ocr/OcrSpeechAudioOutput.h"

#include "ocr/OcrMediaAudioOutput.h"

namespace OcrSpeechAudioOutputFactory {
OcrSpeechAudioOutput::Factory& factory()
{
    static OcrSpeechAudioOutput::Factory f;
    return f;
}
} // namespace OcrSpeechAudioOutputFactory

OcrSpeechAudioOutput* OcrSpeechAudioOutput::create(QObject* parent)
{
    const Factory& factory = OcrSpeechAudioOutputFactory::factory();
    if (factory) {
        if (OcrSpeechAudioOutput* output = factory(parent)) {
            return output;
        }
    }
    return new OcrMediaAudioOutput(parent);
}

void OcrSpeechAudioOutput::setFactory(Factory factory)
{
    OcrSpeechAudioOutputFactory::factory() = std::move(factory);
}
