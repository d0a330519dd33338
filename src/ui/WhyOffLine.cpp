/*
 * Keeps two marks as dynamic properties on the widgets themselves, so a plain label or field can
 * carry them, and reads them back to tell which notes a reader hears.
 */
#include "ui/WhyOffLine.h"
#include "ui/MeasuredLabel.h"

#include <QLabel>
#include <QString>
#include <QVariant>

namespace ui {

namespace {
constexpr char kWhyOffProperty[] = "morvalinthSaysWhyOff";
constexpr char kHeardBesideProperty[] = "morvalinthHeardBeside";
} // namespace

QLabel *whyOffLine(const QString &objectName, QWidget *parent)
{
    auto *line = new ui::MeasuredLabel(parent);
    line->setObjectName(objectName);
    line->setWordWrap(true);
    markAsWhyOff(line);
    return line;
}

void markAsWhyOff(QLabel *line)
{
    line->setProperty(kWhyOffProperty, true);
}

bool saysWhyOff(const QLabel *line)
{
    return line->property(kWhyOffProperty).toBool();
}

void markAsHeardBeside(QWidget *note, bool heard)
{
    // False is stored, not cleared: a note marked false still has a valid property, so
    // mayBeHeardBeside() gives true and heardBesideTheKeyboard() false. For an unmarked note both
    // give false.
    note->setProperty(kHeardBesideProperty, heard);
}

bool mayBeHeardBeside(const QWidget *note)
{
    const auto *line = qobject_cast<const QLabel *>(note);
    return (line && saysWhyOff(line)) || note->property(kHeardBesideProperty).isValid();
}

bool heardBesideTheKeyboard(const QWidget *note)
{
    const auto *line = qobject_cast<const QLabel *>(note);
    return (line && saysWhyOff(line)) || note->property(kHeardBesideProperty).toBool();
}

} // namespace ui
