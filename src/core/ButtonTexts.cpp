#include "core/ButtonTexts.h"

#include <QCoreApplication>

namespace core {

QString OkButtonText()
{
    return QCoreApplication::translate("SmallMsgWndw", "OK");
}

QString BackButtonText()
{
    return QCoreApplication::translate("Wizards", "< &Back");
}

QString NextButtonText()
{
    return QCoreApplication::translate("Wizards", "&Next >");
}

} // namespace core
