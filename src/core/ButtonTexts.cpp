/*
 * Looks up the shared button captions at each call, so they follow the translator installed at
 * that moment. A translation is found only under the same context, SmallMsgWndw or Wizards, and
 * the same source text.
 */
#include "core/ButtonTexts.h"

#include <QCoreApplication>

namespace core {

QString OkButtonText()
{
    return QCoreApplication::translate("SmallMsgWndw", "OK");
}

QString RemoveButtonText()
{
    return QCoreApplication::translate("SmallMsgWndw", "Remove");
}

QString DeleteButtonText()
{
    return QCoreApplication::translate("SmallMsgWndw", "Delete");
}

QString EjectButtonText()
{
    return QCoreApplication::translate("SmallMsgWndw", "Eject");
}

QString BackButtonText()
{
    return QCoreApplication::translate("Wizards", "< &Back");
}

QString NextButtonText()
{
    return QCoreApplication::translate("Wizards", "&Next >");
}

QString FinishButtonText()
{
    return QCoreApplication::translate("Wizards", "&Finish");
}

} // namespace core
