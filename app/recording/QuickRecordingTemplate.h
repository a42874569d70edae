#pragma once

#include <QString>

// The "Quick Recording" save template as a path that ends in ".mp4".
namespace QuickRecordingTemplate {

// Trimmed; an "mp4" extension in any case is kept, another one replaced by ".mp4", none gets
// ".mp4" appended. A dot inside a $...$ date format or a %...% variable, or leading the file
// name, is no extension. Empty when the template is empty or names no file.
QString enforceMp4(const QString& pattern);

} // namespace QuickRecordingTemplate
