#include "core/DosDate.h"

#include <QHash>

#include "core/Dialect.h"

namespace core {

namespace {

enum class DateForm {
    MonthDayYearSlash,
    MonthDayYearDash,
    DayMonthYearSlash,
    DayMonthYearDot,
    DayMonthYearDash,
    YearMonthDayDash,
    YearMonthDayDot
};

// The form each layout's country gives, as DOSBox-X 2023 and DOSBox Staging 0.80 were seen to
// take it. A layout missing here keeps the United States' form.
const QHash<QString, DateForm> &formsOfLayouts()
{
    static const QHash<QString, DateForm> forms = [] {
        QHash<QString, DateForm> f;
        for (const char *code : {"be", "br", "br274", "fr", "gk", "gk220", "gk459", "it", "it142",
                                 "la", "ml", "ph", "po", "sp", "uk", "uk168"})
            f.insert(QLatin1String(code), DateForm::DayMonthYearSlash);
        for (const char *code :
             {"bg", "bg241", "cz", "cz243", "dk", "fo",    "gr", "gr453", "hr", "is", "is161",
              "mk", "no",    "pl", "pl214", "ro", "ro446", "ru", "ru443", "sf", "sg", "sk",
              "sq", "sq448", "su", "tm",    "tr", "tr440", "yc", "yc450", "yu"})
            f.insert(QLatin1String(code), DateForm::DayMonthYearDot);
        for (const char *code : {"cf", "cf445", "sv"})
            f.insert(QLatin1String(code), DateForm::YearMonthDayDash);
        for (const char *code : {"hu", "hu208"})
            f.insert(QLatin1String(code), DateForm::YearMonthDayDot);
        return f;
    }();
    return forms;
}

DateForm formFor(const EmulatorFacts &facts, const QString &layout)
{
    const QString code = layout.trimmed().toLower();
    // The development builds of DOSBox itself read month, day and year with dashes, whatever the
    // country.
    if (familyOf(facts) == EmulatorFamily::PlainDOSBox)
        return DateForm::MonthDayYearDash;
    // The Dutch country of DOSBox-X writes its dates with dashes; Staging keeps the default one.
    if (code == QLatin1String("nl"))
        return familyOf(facts) == EmulatorFamily::DOSBoxX ? DateForm::DayMonthYearDash
                                                          : DateForm::MonthDayYearSlash;
    return formsOfLayouts().value(code, DateForm::MonthDayYearSlash);
}

} // namespace

QString dosDateCommand(const EmulatorFacts &facts, const QString &layout, int year, int month,
                       int day)
{
    const QString y = QString::number(year);
    const QString m = QString::number(month);
    const QString d = QString::number(day);
    QString date;
    switch (formFor(facts, layout)) {
    case DateForm::MonthDayYearSlash:
        date = m + u'/' + d + u'/' + y;
        break;
    case DateForm::MonthDayYearDash:
        date = m + u'-' + d + u'-' + y;
        break;
    case DateForm::DayMonthYearSlash:
        date = d + u'/' + m + u'/' + y;
        break;
    case DateForm::DayMonthYearDot:
        date = d + u'.' + m + u'.' + y;
        break;
    case DateForm::DayMonthYearDash:
        date = d + u'-' + m + u'-' + y;
        break;
    case DateForm::YearMonthDayDash:
        date = y + u'-' + m + u'-' + d;
        break;
    case DateForm::YearMonthDayDot:
        date = y + u'.' + m + u'.' + d;
        break;
    }
    return QStringLiteral("date ") + date;
}

} // namespace core
