// Usage:
//   local_key_probe seal <text>     prints LocalEncrypt(text)
//   local_key_probe open <base64>   prints LocalDecrypt(base64)
// A thrown error is printed as "error: <what>" with exit code 3.
#include "utils/JuxEncryption.h"

#include <QCoreApplication>
#include <QTextStream>

#include <stdexcept>

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments().mid(1);
    QTextStream out(stdout);
    out.setCodec("UTF-8");
    try {
        if (args.value(0) == QLatin1String("seal")) {
            out << LocalEncrypt(args.value(1)) << '\n';
        } else if (args.value(0) == QLatin1String("open")) {
            out << LocalDecrypt(args.value(1)) << '\n';
        } else {
            return 2;
        }
    } catch (const std::exception& e) {
        out << "error: " << e.what() << '\n';
        return 3;
    }
    return 0;
}
