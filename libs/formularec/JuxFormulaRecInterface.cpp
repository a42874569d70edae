#include "formularec/JuxFormulaRecInterface.h"

JuxFormulaRecInterface::JuxFormulaRecInterface(QObject* parent)
    : QObject(parent)
{
}
