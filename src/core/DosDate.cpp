#include "core/DosDate.h"

#include <QHash>

#include "core/Dialect.h"

namespace core {

namespace {

enum class Order { MonthDayYear, DayMonthYear, YearMonthDay };

struct DateForm
{
    Order order = Order::MonthDayYear;
    char separator = '/';
};

constexpr DateForm kUnitedStates {Order::MonthDayYear, '/'};

// The form each layout's country gives, as DOSBox-X 2023 and DOSBox Staging 0.80 were seen to
// take it. A layout missing here keeps the United States' form.
const QHash<QString, DateForm> &formsOfLayouts()
{
    static const QHash<QString, DateForm> forms = [] {
        QHash<QString, DateForm> f;
        const auto add = [&f](std::initializer_list<const char *> codes, DateForm form) {
            for (const char *code : codes)
                f.insert(QLatin1String(code), form);
        };
        add({"be", "br", "br274", "fr", "gk", "gk220", "gk459", "it", "it142", "la", "ml", "ph",
             "po", "sp", "uk", "uk168"},
            {Order::DayMonthYear, '/'});
        add({"bg", "bg241", "cz", "cz243", "dk", "fo",    "gr", "gr453", "hr", "is", "is161",
             "mk", "no",    "pl", "pl214", "ro", "ro446", "ru", "ru443", "sf", "sg", "sk",
             "sq", "sq448", "su", "tm",    "tr", "tr440", "yc", "yc450", "yu"},
            {Order::DayMonthYear, '.'});
        add({"cf", "cf445", "sv"}, {Order::YearMonthDay, '-'});
        add({"hu", "hu208"}, {Order::YearMonthDay, '.'});
        return f;
    }();
    return forms;
}

DateForm formFor(const EmulatorFacts &facts, const QString &layout)
{
    // The development builds of DOSBox itself read month, day and year with dashes, whatever the
    // country.
    if (familyOf(facts) == EmulatorFamily::PlainDOSBox)
        return {Order::MonthDayYear, '-'};
    const QString code = layout.trimmed().toLower();
    // The Dutch country of DOSBox-X writes its dates with dashes; Staging keeps the default one.
    if (code == QLatin1String("nl"))
        return familyOf(facts) == EmulatorFamily::DOSBoxX ? DateForm {Order::DayMonthYear, '-'}
                                                          : kUnitedStates;
    return formsOfLayouts().value(code, kUnitedStates);
}

// The form of the country that DOSBox Staging 0.80's automatic layout sets for each language it
// detects, as its DATE showed it; any other language keeps the United States' form (Staging
// loads the US layout for "nl", and its own layout without a country for some).
DateForm formOfStagingLanguage(const QString &language)
{
    static const QHash<QString, DateForm> forms = [] {
        QHash<QString, DateForm> f;
        const auto add = [&f](std::initializer_list<const char *> codes, DateForm form) {
            for (const char *code : codes)
                f.insert(QLatin1String(code), form);
        };
        add({"az", "bg", "de", "et", "fi", "hr", "is", "ka", "lv", "mk",
             "pl", "ro", "ru", "sd", "si", "sk", "sq", "sr", "tr", "ur"},
            {Order::DayMonthYear, '.'});
        add({"be", "br", "el", "es", "fr", "it", "uk"}, {Order::DayMonthYear, '/'});
        add({"ca", "lt", "sv"}, {Order::YearMonthDay, '-'});
        add({"hu"}, {Order::YearMonthDay, '.'});
        return f;
    }();
    return forms.value(language.left(2).toLower(), kUnitedStates);
}

QString dateCommand(const DateForm &form, int year, int month, int day)
{
    QStringList parts;
    switch (form.order) {
    case Order::MonthDayYear:
        parts = {QString::number(month), QString::number(day), QString::number(year)};
        break;
    case Order::DayMonthYear:
        parts = {QString::number(day), QString::number(month), QString::number(year)};
        break;
    case Order::YearMonthDay:
        parts = {QString::number(year), QString::number(month), QString::number(day)};
        break;
    }
    return QStringLiteral("date ") + parts.join(QLatin1Char(form.separator));
}

} // namespace

QString dosDateCommand(const EmulatorFacts &facts, const QString &layout, int year, int month,
                       int day)
{
    return dateCommand(formFor(facts, layout), year, month, day);
}

QString dosDateCommandForAutomaticLayout(const EmulatorFacts &facts, const QString &language,
                                         int year, int month, int day)
{
    if (familyOf(facts) != EmulatorFamily::Staging)
        return dosDateCommand(facts, QString(), year, month, day);
    return dateCommand(formOfStagingLanguage(language), year, month, day);
}

QString hostLanguage(const QString &lang)
{
    return lang.left(2).toLower();
}

} // namespace core
