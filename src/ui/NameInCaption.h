#pragma once

// A caption that names something of the user's (a game's title, a file, a folder) in the
// program's words is made narrower inside that name: the words around it tell what the item or
// heading does and stay whole. Cut at its end instead, "DB-INFO.BAT mit den Einstellungen von
// „…“ ausführen" lost its verb, and a heading its closing words.

#include <QString>

class QFontMetrics;

namespace ui {

// `text`, in which the name stands from `at` for `length` characters, made to fit `room` px in
// `metrics`: the name shortened with "…", down to `leastName` px, the words around it whole. The
// text as it is where it fits; shortened at its end where it holds no name (`at` below 0).
QString fitNameInText(const QFontMetrics &metrics, const QString &text, qsizetype at,
                      qsizetype length, int room, int leastName = 0);

} // namespace ui
