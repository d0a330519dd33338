#include "ui/CleanedLine.h"

#include <algorithm>

#include <QLineEdit>

#include "core/TextCleanup.h"

namespace ui {

QString keepCleaned(QLineEdit *field, const LineCleaning &clean)
{
    const QString typed = field->text();
    const QString cleaned = clean(typed);
    if (cleaned == typed)
        return cleaned;
    // What stood before the cursor is at least as long cleaned on its own; what followed it keeps
    // its place at the end where the cleaning ran over a break before it, as a blank.
    const int cursor = field->cursorPosition();
    const qsizetype before = clean(typed.left(cursor)).size();
    const qsizetype fromEnd = cleaned.size() - clean(typed.mid(cursor)).size();
    field->setText(cleaned);
    field->setCursorPosition(
        int(std::clamp<qsizetype>(std::max(before, fromEnd), 0, cleaned.size())));
    return cleaned;
}

QString keepOnOneLine(QLineEdit *field)
{
    return keepCleaned(field, [](const QString &text) { return core::toSingleLine(text); });
}

} // namespace ui
